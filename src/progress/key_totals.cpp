/*
 * Adds up a key statistics map in single passes: one for the overall keystroke figures, one for
 * how far the wrong attempts are matched by recorded mistake pairs. Negative counts add nothing to
 * the sums clamped here.
 */
#include "progress/key_totals.h"

#include <algorithm>

#include "progress/key_counts.h"

namespace keystrel::progress {

KeyTotals keyTotals(const course::KeyStatsMap& stats) {
  KeyTotals totals;
  for (const auto& [key, entry] : stats) {
    totals.total += std::max(0.0, entry.attempts);
    totals.correct += clampedCorrect(entry);
  }
  // Derived from the two sums, so the figures agree: 40 attempts with 38 correct leave 2 wrong and
  // 95 percent.
  totals.wrong = totals.total - totals.correct;
  if (totals.total > 0) totals.accuracy = totals.correct / totals.total * 100;
  return totals;
}

bool hasRecordedKeystrokes(const KeyTotals& totals) {
  return totals.total > 0;
}

MistakeCoverage mistakeCoverage(const course::KeyStatsMap& stats) {
  MistakeCoverage coverage;
  for (const auto& [key, entry] : stats) {
    coverage.wrong += wrongAttempts(entry);
    for (const auto& [typed, count] : entry.mistakes)
      coverage.recorded += std::max(0.0, count);
  }
  return coverage;
}

}  // namespace keystrel::progress
