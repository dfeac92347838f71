#pragma once

#include <QString>

#include "course/key_stats.h"
#include "course/learning_record.h"

namespace keystrel::course {

// Where a session stands after an exercise that was not its last: the next exercise, the
// counts so far and a copy of the statistics gathered so far.
struct CheckpointProgress {
  int exerciseIndex = 0;
  int keystrokes = 0;
  int errors = 0;
  KeyStatsMap keyStats;

  bool operator==(const CheckpointProgress&) const = default;
};

// A finished session.
struct SessionResult {
  double accuracy = 100;  // percent, not rounded
  int stars = 0;          // 0 to 3
  bool passed = false;
  int keystrokes = 0;
  int errors = 0;
  KeyStatsMap keyStats;

  bool operator==(const SessionResult&) const = default;
};

// The checkpoint a lesson keeps for the progress, saved at `savedAt` (ISO 8601).
Checkpoint lessonCheckpoint(const QString& lessonId, const CheckpointProgress& progress,
                            const QString& savedAt);

}  // namespace keystrel::course
