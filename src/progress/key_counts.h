#pragma once

#include "course/key_stats.h"

namespace keystrel::progress {

// A key's right keystrokes as every figure reads them: never below 0 nor above its attempts,
// whatever the record holds.
double clampedCorrect(const course::KeyStats& stats);

// Attempts that were not right; never negative.
double wrongAttempts(const course::KeyStats& stats);

// Percent of right keystrokes, clamped; 100 without attempts.
double clampedAccuracy(const course::KeyStats& stats);

}  // namespace keystrel::progress
