#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "course/learning_record.h"

namespace keystrel::course {

// Each change takes the record as it stands and gives the record to store; none where there
// is nothing to write.

// Stars by accuracy: 3 from 95 %, 2 from 85 %, 1 from 70 %, else 0.
int starsForAccuracy(double accuracy);

struct FinishedLesson {
  LearningRecord record;
  int stars = 0;  // earned by this attempt, not the best
};

// Records a finished attempt, whatever its accuracy: the best stars and accuracy, the first
// finish time and one more attempt; merges its keystrokes (a resumed lesson's include those
// of its checkpoint) and drops the lesson's checkpoint.
FinishedLesson completeLesson(const LearningRecord& record, const QString& lessonId,
                              double accuracy, const KeyStatsMap& keyStats, const QDateTime& now);

// Adds an activity's keystrokes; none when it recorded nothing.
std::optional<LearningRecord> recordKeyStats(const LearningRecord& record,
                                             const KeyStatsMap& keyStats);

// The record's only checkpoint from now on, replacing any other lesson's.
LearningRecord saveCheckpoint(const LearningRecord& record, const Checkpoint& checkpoint);

// Removes the lesson's checkpoint; none when the record holds no checkpoint of that lesson.
std::optional<LearningRecord> clearCheckpoint(const LearningRecord& record,
                                              const QString& lessonId);

// How many lessons have been finished at least once.
int completedCount(const LearningRecord& record);

}  // namespace keystrel::course
