#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/course_position.h"
#include "course/learning_record.h"
#include "course/lesson.h"

namespace keystrel::course {

// How each lesson of the course shows on the strip under the next step.
enum class CourseMarker { Here, Done, Ahead };

// One fact about the lesson on offer, such as "Keys" "8". The difficulty has no label.
struct LessonFact {
  QString label;
  QString value;             // also what screen readers hear for stars
  std::optional<int> stars;  // shown as stars rather than as the value
};

// What goes before or after the button's label.
enum class StepSymbol { Replay, Arrow };

// The learn screen's offer of what to do next, worked out from the record.
struct NextStepPanel {
  const Lesson* lesson = nullptr;
  NextStepKind kind = NextStepKind::Start;
  QString eyebrow;
  QString line;  // the summary, or the closing words once the course is done
  QList<LessonFact> facts;
  QList<CourseMarker> markers;  // one per lesson, in course order
  QString markersName;          // "3 of 10 lessons completed"
  QString buttonLabel;
  StepSymbol symbol = StepSymbol::Arrow;
};

// "Start here", "Course complete", "Pick up where you left off" or "Continue learning".
QString nextStepEyebrow(NextStepKind kind);

NextStepPanel nextStepPanel(const LearningRecord& record);

}  // namespace keystrel::course
