#pragma once

#include <functional>

#include <QString>

#include "course/exercise_session.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::course {

class LearningRecordValue;

// How a session's end reaches the learning record. Each fills in the record's handlers and
// leaves the others (sounds, announcements) to the screen. The record value and the clock
// must outlive the session.

// A lesson: a checkpoint after each exercise but the last, the checkpoint cleared when the
// learner starts again from the beginning, and the finished attempt recorded with its stars,
// which `onFinished` then receives.
void recordAsLesson(SessionHandlers& handlers, LearningRecordValue& record,
                    const core::WallClock& clock, const QString& lessonId,
                    std::function<void(const SessionResult&, int stars)> onFinished = {});

// A practice drill: no checkpoints, and only a finished drill's key statistics merged.
void recordAsDrill(SessionHandlers& handlers, LearningRecordValue& record,
                   std::function<void(const SessionResult&)> onFinished = {});

}  // namespace keystrel::course
