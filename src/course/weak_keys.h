#pragma once

#include <QList>
#include <QString>

#include "course/key_stats.h"

namespace keystrel::course {

struct WeakKey {
  QString key;
  double accuracy = 0;  // percent, not rounded
  double attempts = 0;

  bool operator==(const WeakKey&) const = default;
};

struct WeakKeyRule {
  double minimumAttempts = 8;
  int limit = 6;
  double threshold = 96;  // percent; a key at exactly this is not weak
};

// The keys typed often enough and below the threshold, weakest first; of equally accurate
// keys the one typed more often first, then the order of the statistics.
QList<WeakKey> weakKeys(const KeyStatsMap& stats, const WeakKeyRule& rule = {});

}  // namespace keystrel::course
