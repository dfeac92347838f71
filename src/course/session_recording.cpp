/*
 * Connects a session's handlers to the learning record. Progress or a result passes from the
 * session through a handler into the record, and a finished result then goes on to the caller's
 * own callback, if there is one.
 */
#include "course/session_recording.h"

#include <utility>

#include "core/iso_date.h"
#include "core/wall_clock.h"
#include "course/learning_record_value.h"

namespace keystrel::course {

void recordAsLesson(SessionHandlers& handlers, LearningRecordValue& record,
                    const core::WallClock& clock, const QString& lessonId,
                    std::function<void(const SessionResult&, int stars)> onFinished) {
  // The lesson id is copied into the handlers, as they run after this function has returned and
  // its argument may be gone.
  handlers.onCheckpoint = [&record, &clock, lessonId](const CheckpointProgress& progress) {
    record.saveCheckpoint(
        lessonCheckpoint(lessonId, progress, core::formatIsoDateTime(clock.nowUtc())));
  };
  handlers.onStartOver = [&record, lessonId] { record.clearCheckpoint(lessonId); };
  handlers.onComplete = [&record, lessonId,
                         onFinished = std::move(onFinished)](const SessionResult& result) {
    // Recording comes first because onFinished needs the stars it returns.
    const int stars = record.completeLesson(lessonId, result.accuracy, result.keyStats);
    if (onFinished) onFinished(result, stars);
  };
}

void recordAsDrill(SessionHandlers& handlers, LearningRecordValue& record,
                   std::function<void(const SessionResult&)> onFinished) {
  // Emptied so that a handler set earlier cannot save a checkpoint during a drill.
  handlers.onCheckpoint = {};
  handlers.onComplete = [&record, onFinished = std::move(onFinished)](const SessionResult& result) {
    record.recordKeyStats(result.keyStats);
    if (onFinished) onFinished(result);
  };
}

}  // namespace keystrel::course
