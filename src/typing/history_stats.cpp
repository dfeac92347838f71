/*
 * Sums up a test history in one pass, gathering bests and totals, then divides for averages in
 * which each test weighs the same, however long it was.
 */
#include "typing/history_stats.h"

#include <algorithm>

#include "core/rounding.h"

namespace keystrel::typing {

HistoryStats historyStats(const QList<TestResult>& results) {
  HistoryStats stats;
  // Leaving here keeps front() and the divisions below from meeting an empty list.
  if (results.isEmpty()) return stats;
  stats.tests = static_cast<int>(results.size());
  stats.bestWpm = results.front().wpm;
  stats.bestAccuracy = results.front().accuracy;
  // Summed as doubles so the mean keeps its fraction until it is rounded: speeds 40 and 45 average
  // 42.5, stored as 43.
  double wpmSum = 0;
  double accuracySum = 0;
  for (const TestResult& result : results) {
    stats.bestWpm = std::max(stats.bestWpm, result.wpm);
    stats.bestAccuracy = std::max(stats.bestAccuracy, result.accuracy);
    stats.longestDuration = std::max(stats.longestDuration, result.duration);
    stats.totalCharacters += result.characters;
    stats.totalSeconds += result.elapsedSeconds;
    wpmSum += result.wpm;
    accuracySum += result.accuracy;
  }
  stats.averageWpm = static_cast<int>(core::roundHalfUp(wpmSum / stats.tests));
  stats.averageAccuracy = accuracySum / stats.tests;
  return stats;
}

}  // namespace keystrel::typing
