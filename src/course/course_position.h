#pragma once

#include <optional>

#include <QString>

#include "course/learning_record.h"
#include "course/lesson.h"

namespace keystrel::course {

// Where the learner stands in the course. Progress is kept by lesson id, so these work over
// the lessons of any layout.

enum class LessonStatus { Completed, Available, Locked };

// Completed with a result; available when it requires nothing or its required lesson has a
// result; locked otherwise.
LessonStatus lessonStatus(const Lesson& lesson, const LearningRecord& record);

// The first lesson without a result; the last lesson once all have one.
const Lesson& currentLesson(const LearningRecord& record);

struct CourseSummary {
  int completed = 0;
  int total = 0;
  int percent = 0;  // rounded
  struct Stars {
    int earned = 0;    // the best stars of the course's lessons, summed
    int possible = 0;  // three for every lesson
  } stars;
  bool finished = false;
  const Lesson* current = nullptr;
};

CourseSummary courseSummary(const LearningRecord& record);

// How a lesson shows on the course path.
enum class PathState { Completed, Locked, Current, Available };

PathState pathState(const Lesson& lesson, const LearningRecord& record);

// The record's checkpoint when it belongs to the lesson, the lesson is open and the
// checkpoint falls between its first and last exercise; none otherwise.
std::optional<Checkpoint> resumableCheckpoint(const Lesson& lesson, const LearningRecord& record);

enum class NextStepKind { Resume, Start, Replay, Continue };

// Exercises done and in all.
struct StepCount {
  int done = 0;
  int total = 0;
};

struct NextStep {
  const Lesson* lesson = nullptr;
  QString label;
  NextStepKind kind = NextStepKind::Start;
  std::optional<StepCount> steps;  // only when resuming
};

// The action the learn and home screens offer.
NextStep nextStep(const LearningRecord& record);

// Why a locked lesson cannot be opened yet.
QString lockedMessage(const Lesson& lesson);

}  // namespace keystrel::course
