#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "course/key_ordered_map.h"
#include "course/key_stats.h"
#include "records/json.h"

namespace keystrel::course {

// The best of every finished attempt at one lesson.
struct LessonResult {
  int stars = 0;        // 0 to 3
  double accuracy = 0;  // percent, not rounded
  QString completedAt;  // ISO 8601 UTC, of the first finished attempt
  double attempts = 0;  // how many times the lesson was finished

  bool operator==(const LessonResult&) const = default;
};

// A lesson left partway through: where to go on, and what its finished exercises counted.
struct Checkpoint {
  QString lessonId;
  // The next exercise, counted from 0, so also the number done. Any whole number the record
  // holds, even one past every lesson: such a checkpoint is kept but never resumed.
  double exerciseIndex = 1;
  double keystrokes = 0;
  double errors = 0;     // never above keystrokes
  KeyStatsMap keyStats;  // not yet in the record's own statistics
  QString savedAt;       // ISO 8601

  bool operator==(const Checkpoint&) const = default;
};

// The learner's lessons, per-key accuracy and lesson in progress.
struct LearningRecord {
  static constexpr int kVersion = 1;

  KeyOrderedMap<LessonResult> lessons;   // by lesson id, one for every lesson ever finished
  KeyStatsMap keyStats;                  // over everything ever typed
  QStringList achievements;              // kept as read; nothing adds to it
  std::optional<Checkpoint> checkpoint;  // at most one for the whole record

  bool operator==(const LearningRecord&) const = default;

  static QString storageKey();
  // Repairs field by field and entry by entry, so everything valid beside a bad field
  // survives; anything that is not an object gives the empty record.
  static LearningRecord normalise(const records::Json& stored);
  records::Json toJson() const;
};

}  // namespace keystrel::course
