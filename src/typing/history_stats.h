#pragma once

#include <QList>
#include <QtGlobal>

#include "typing/test_result.h"

namespace keystrel::typing {

// The summary of the test history; all zero when it is empty.
struct HistoryStats {
  int tests = 0;
  int bestWpm = 0;
  int averageWpm = 0;  // rounded, halves up
  double bestAccuracy = 0;
  double averageAccuracy = 0;  // not rounded
  int longestDuration = 0;
  qint64 totalCharacters = 0;
  double totalSeconds = 0;

  bool operator==(const HistoryStats&) const = default;
};

HistoryStats historyStats(const QList<TestResult>& results);

}  // namespace keystrel::typing
