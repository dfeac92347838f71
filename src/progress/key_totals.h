#pragma once

#include "course/key_stats.h"

namespace keystrel::progress {

// Every recorded keystroke taken together.
struct KeyTotals {
  double total = 0;
  double correct = 0;
  double wrong = 0;
  double accuracy = 100;  // percent, not rounded; 100 with no keystroke

  bool operator==(const KeyTotals&) const = default;
};

KeyTotals keyTotals(const course::KeyStatsMap& stats);

// A keystroke is on record once any key has an attempt.
bool hasRecordedKeystrokes(const KeyTotals& totals);

// How many wrong attempts know which key was pressed instead. The two differ: wrong presses
// from before the pressed key was kept, and letters that reached the ground in Catch the
// Letter, have none.
struct MistakeCoverage {
  double recorded = 0;  // the sum of every mistake count
  double wrong = 0;     // the sum of every key's wrong attempts

  bool operator==(const MistakeCoverage&) const = default;
};

MistakeCoverage mistakeCoverage(const course::KeyStatsMap& stats);

}  // namespace keystrel::progress
