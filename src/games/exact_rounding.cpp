/*
 * Rounds ratios in integer arithmetic and derives typing speed and percentages from them.
 */
#include "games/exact_rounding.h"

#include <limits>

namespace keystrel::games {
namespace {

constexpr qint64 kMillisecondsPerMinute = 60000;
constexpr qint64 kCharactersPerWord = 5;

qint64 floorDivide(qint64 numerator, qint64 denominator) {
  const qint64 quotient = numerator / denominator;
  // Division cuts towards zero, which is one too high for a negative numerator with a remainder:
  // -7 / 2 gives -3, floored -4.
  return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

}  // namespace

qint64 roundedRatio(qint64 numerator, qint64 denominator) {
  // n / d + 1/2, floored: (2n + d) / 2d.
  return floorDivide(2 * numerator + denominator, 2 * denominator);
}

int gameWordsPerMinute(qint64 characters, qint64 elapsedMs) {
  if (characters <= 0 || elapsedMs <= 0) return 0;
  // 300 characters in 90000 ms: 18000000 / 450000 = 40.
  const qint64 wpm =
      roundedRatio(characters * kMillisecondsPerMinute, kCharactersPerWord * elapsedMs);
  // A speed too large for an int is reported as 0.
  return wpm > std::numeric_limits<int>::max() ? 0 : static_cast<int>(wpm);
}

double percentToOneDecimal(qint64 part, qint64 whole) {
  if (whole <= 0) return 100.0;
  // Scaling by 1000 rounds in tenths of a percent: 2 of 3 gives 667, then 66.7.
  return static_cast<double>(roundedRatio(part * 1000, whole)) / 10.0;
}

}  // namespace keystrel::games
