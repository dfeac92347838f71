#pragma once

#include "course/key_ordered_map.h"
#include "records/json.h"

namespace keystrel::course {

// What was typed instead of a key: the base character of the key wrongly pressed, or
// `kCaseMistake` when the right key was pressed with the wrong Shift or AltGr.
using MistakeCounts = KeyOrderedMap<double>;

inline const QString kCaseMistake = QStringLiteral("case");

// One key's keystrokes: those at which it was expected, and how many of them were right.
struct KeyStats {
  double attempts = 0;
  double correct = 0;  // never above attempts
  MistakeCounts mistakes;

  bool operator==(const KeyStats&) const = default;
};

// Filed under each key's base character on the layout used, so "A" counts under "a".
using KeyStatsMap = KeyOrderedMap<KeyStats>;

// Percent correct; 100 for a key never attempted.
double keyAccuracy(const KeyStats& stats);

// Every keystroke counted in the statistics.
double totalKeystrokes(const KeyStatsMap& stats);

// The sum of both; keys new to the first follow its own, in the order of the second.
KeyStatsMap mergeKeyStats(const KeyStatsMap& first, const KeyStatsMap& second);

// Reads stored statistics entry by entry: an entry without numeric attempts and correct is
// dropped, negatives become 0, correct is capped at attempts, and mistakes keep only their
// positive counts, rounded.
KeyStatsMap keyStatsFromJson(const records::Json& stored);
records::Json keyStatsJson(const KeyStatsMap& stats);

}  // namespace keystrel::course
