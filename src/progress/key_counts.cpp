/*
 * Reads a key's stored counts through one clamp, so right and wrong attempts add up to the
 * attempts.
 */
#include "progress/key_counts.h"

#include <algorithm>

namespace keystrel::progress {
namespace {

double attemptsOf(const course::KeyStats& stats) {
  return std::max(0.0, stats.attempts);
}

}  // namespace

// attemptsOf never goes below 0, which keeps the clamp's bounds in order. 7 right of 5 attempts
// reads as 5.
double clampedCorrect(const course::KeyStats& stats) {
  return std::clamp(stats.correct, 0.0, attemptsOf(stats));
}

double wrongAttempts(const course::KeyStats& stats) {
  return attemptsOf(stats) - clampedCorrect(stats);
}

double clampedAccuracy(const course::KeyStats& stats) {
  const double attempts = attemptsOf(stats);
  if (attempts <= 0) return 100;
  return clampedCorrect(stats) / attempts * 100;
}

}  // namespace keystrel::progress
