/*
 * Works out a new learning record from an old one. The updates copy the record they are given,
 * change the copy and return it, so the caller's record stays as it was and storing the result is
 * the caller's task.
 */
#include "course/record_updates.h"

#include <algorithm>

#include "core/iso_date.h"

namespace keystrel::course {
namespace {

struct StarThreshold {
  double accuracy;
  int stars;
};

// Kept from highest to lowest, as starsForAccuracy stops at the first threshold reached: 90 misses
// 95, reaches 85 and earns 2 stars.
constexpr StarThreshold kStarThresholds[] = {{95, 3}, {85, 2}, {70, 1}};

bool holdsCheckpointOf(const LearningRecord& record, const QString& lessonId) {
  return record.checkpoint && record.checkpoint->lessonId == lessonId;
}

}  // namespace

int starsForAccuracy(double accuracy) {
  for (const StarThreshold& threshold : kStarThresholds) {
    if (accuracy >= threshold.accuracy) return threshold.stars;
  }
  return 0;
}

FinishedLesson completeLesson(const LearningRecord& record, const QString& lessonId,
                              double accuracy, const KeyStatsMap& keyStats, const QDateTime& now) {
  const int stars = starsForAccuracy(accuracy);
  LearningRecord updated = record;
  if (holdsCheckpointOf(updated, lessonId)) updated.checkpoint.reset();

  // Has to be read before the lookup below, because operator[] inserts an entry for an unknown
  // lesson.
  const bool firstFinish = !updated.lessons.contains(lessonId);
  LessonResult& result = updated.lessons[lessonId];
  if (firstFinish) {
    result = {stars, accuracy, core::formatIsoDateTime(now), 1};
  } else {
    // Stars and accuracy each keep their best, and the first finish time is left alone: after 96
    // with 3 stars, a repeat at 80 changes only this result's attempts.
    result.stars = std::max(result.stars, stars);
    result.accuracy = std::max(result.accuracy, accuracy);
    result.attempts += 1;
  }
  updated.keyStats = mergeKeyStats(updated.keyStats, keyStats);
  return {updated, stars};
}

std::optional<LearningRecord> recordKeyStats(const LearningRecord& record,
                                             const KeyStatsMap& keyStats) {
  if (keyStats.isEmpty()) return std::nullopt;
  LearningRecord updated = record;
  updated.keyStats = mergeKeyStats(record.keyStats, keyStats);
  return updated;
}

LearningRecord saveCheckpoint(const LearningRecord& record, const Checkpoint& checkpoint) {
  LearningRecord updated = record;
  updated.checkpoint = checkpoint;
  return updated;
}

std::optional<LearningRecord> clearCheckpoint(const LearningRecord& record,
                                              const QString& lessonId) {
  if (!holdsCheckpointOf(record, lessonId)) return std::nullopt;
  LearningRecord updated = record;
  updated.checkpoint.reset();
  return updated;
}

// Entries count whatever their stars, so a lesson finished with 0 stars is included.
int completedCount(const LearningRecord& record) {
  return static_cast<int>(record.lessons.size());
}

}  // namespace keystrel::course
