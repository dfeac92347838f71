#pragma once

#include <optional>

#include <QList>
#include <QObject>

#include "course/learning_record.h"
#include "course/record_updates.h"
#include "course/weak_keys.h"
#include "records/typed_stored_value.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::course {

// The learning record as every screen sees it, and its only writer: nothing else sets the
// record. Each screen makes its own over the one shared cached record, so a lesson finished
// or keystrokes recorded anywhere show everywhere at once, and every update starts from the
// record as it is now, never from a screen's older copy.
class LearningRecordValue : public QObject {
  Q_OBJECT

 public:
  LearningRecordValue(records::RecordAccess& records, const core::WallClock& clock,
                      QObject* parent = nullptr);

  // Shared and immutable: it stays as it was, whatever is written after.
  std::shared_ptr<const LearningRecord> record() const { return m_value.value(); }
  QList<WeakKey> weakKeys() const;
  double totalKeystrokes() const;
  int completedCount() const;

  // The stars this attempt earned.
  int completeLesson(const QString& lessonId, double accuracy, const KeyStatsMap& keyStats);
  // Writes nothing when the activity recorded nothing.
  void recordKeyStats(const KeyStatsMap& keyStats);
  void saveCheckpoint(const Checkpoint& checkpoint);
  void clearCheckpoint(const QString& lessonId);
  // Removes the record, so every screen reads the empty one.
  void resetProgress();

 Q_SIGNALS:
  void changed();

 private:
  void write(const std::optional<LearningRecord>& updated);

  records::TypedStoredValue<LearningRecord> m_value;
  const core::WallClock& m_clock;
};

}  // namespace keystrel::course
