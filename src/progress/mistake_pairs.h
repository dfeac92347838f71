#pragma once

#include <QList>
#include <QString>

#include "course/key_stats.h"
#include "keyboard/keyboard_layout.h"
#include "progress/mistake_kind.h"

namespace keystrel::progress {

// One recorded confusion: the key wanted, and what was pressed instead.
struct MistakePair {
  QString expected;
  QString typed;  // a base character, or `course::kCaseMistake`
  double count = 0;
  MistakeKind kind = MistakeKind::OtherHand;

  bool operator==(const MistakePair&) const = default;
};

inline constexpr int kMistakePairLimit = 8;

// The commonest pairs, most first, then by the wanted key's text, then the pressed key's;
// at most eight.
QList<MistakePair> mistakePairs(const course::KeyStatsMap& stats,
                                const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
