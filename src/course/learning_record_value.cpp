/*
 * Connects the stored learning record to the functions that compute on it. Reads take the current
 * record and pass it to a free function; updates do the same, then hand the new record to write,
 * the one place that sets the stored value. Changes to that value are passed on through the
 * changed signal.
 */
#include "course/learning_record_value.h"

#include "core/wall_clock.h"

namespace keystrel::course {

LearningRecordValue::LearningRecordValue(records::RecordAccess& records,
                                         const core::WallClock& clock, QObject* parent)
    : QObject(parent), m_value(records), m_clock(clock) {
  connect(&m_value, &records::StoredValue::changed, this, &LearningRecordValue::changed);
}

QList<WeakKey> LearningRecordValue::weakKeys() const {
  // The course:: prefix is needed, as the plain name would find this method instead. The pointer
  // from record() lives until the call returns, so the reference to its statistics stays valid.
  return course::weakKeys(record()->keyStats);
}

double LearningRecordValue::totalKeystrokes() const {
  return course::totalKeystrokes(record()->keyStats);
}

int LearningRecordValue::completedCount() const {
  return course::completedCount(*record());
}

int LearningRecordValue::completeLesson(const QString& lessonId, double accuracy,
                                        const KeyStatsMap& keyStats) {
  FinishedLesson finished =
      course::completeLesson(*record(), lessonId, accuracy, keyStats, m_clock.nowUtc());
  // Only the record is moved out, so the stars returned below are still intact.
  write(std::move(finished.record));
  return finished.stars;
}

void LearningRecordValue::recordKeyStats(const KeyStatsMap& keyStats) {
  write(course::recordKeyStats(*record(), keyStats));
}

void LearningRecordValue::saveCheckpoint(const Checkpoint& checkpoint) {
  write(course::saveCheckpoint(*record(), checkpoint));
}

void LearningRecordValue::clearCheckpoint(const QString& lessonId) {
  write(course::clearCheckpoint(*record(), lessonId));
}

void LearningRecordValue::resetProgress() {
  // Removed rather than written empty: a cleared record is no record, as a backup shows it.
  m_value.reset();
}

// None means that the update changed nothing, and the stored record is then left as it is.
void LearningRecordValue::write(const std::optional<LearningRecord>& updated) {
  if (updated) m_value.setValue(*updated);
}

}  // namespace keystrel::course
