#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/course_position.h"
#include "course/learning_record.h"
#include "course/lesson.h"

namespace keystrel::course {

// How a step of the learning path is laid out: the current lesson in full with its keys and
// a button; a locked lesson as text that cannot be opened; any other as one button.
enum class PathStepForm { Current, Locked, Opener };

// What the round marker of a step shows.
enum class PathMarker { Tick, Lock, Number };

struct PathStep {
  const Lesson* lesson = nullptr;
  PathState state = PathState::Locked;
  PathStepForm form = PathStepForm::Locked;
  PathMarker marker = PathMarker::Number;
  QString orderLabel;        // "Lesson 3"
  QString lockedText;        // a locked step: "Locked. Finish Home row to unlock this lesson."
  QString buttonLabel;       // the current step's button
  QString actionWord;        // an opener's last word: "Resume, 3 of 6 done", "Replay" or "Start"
  std::optional<int> stars;  // a completed step's best
  QString accessibleName;    // an opener button, read as one
  bool railWalked = false;   // the rail down to the next step; never for the last
};

// The ten lessons as steps, in course order.
QList<PathStep> learningPath(const LearningRecord& record);

}  // namespace keystrel::course
