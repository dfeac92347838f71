/*
 * Works out where the learner stands from a LearningRecord and the catalogue's lessons, keeping no
 * state of its own. A lesson counts as finished when the record holds a result under its id, and
 * status, summary, path and next step build on that test. A checkpoint is checked against the
 * lesson before it is offered, so an outdated one falls back to the current lesson.
 */
#include "course/course_position.h"

#include <algorithm>

#include "core/rounding.h"
#include "course/lesson_catalogue.h"

namespace keystrel::course {
namespace {

bool hasResult(const LearningRecord& record, const QString& lessonId) {
  return record.lessons.contains(lessonId);
}

// Counts over the course and not over the record, so results under ids outside the course are left
// out.
int finishedInCourse(const LearningRecord& record) {
  const QList<Lesson>& lessons = courseLessons();
  return static_cast<int>(std::count_if(lessons.begin(), lessons.end(), [&record](const Lesson& l) {
    return hasResult(record, l.id);
  }));
}

}  // namespace

LessonStatus lessonStatus(const Lesson& lesson, const LearningRecord& record) {
  if (hasResult(record, lesson.id)) return LessonStatus::Completed;
  if (!lesson.requiredLesson || hasResult(record, *lesson.requiredLesson))
    return LessonStatus::Available;
  return LessonStatus::Locked;
}

const Lesson& currentLesson(const LearningRecord& record) {
  const QList<Lesson>& lessons = courseLessons();
  for (const Lesson& lesson : lessons) {
    if (!hasResult(record, lesson.id)) return lesson;
  }
  return lessons.last();
}

CourseSummary courseSummary(const LearningRecord& record) {
  CourseSummary summary;
  summary.total = lessonCount();
  summary.completed = finishedInCourse(record);
  // Halves go up: 1 of 8 lessons would be 12.5 and give 13.
  summary.percent = static_cast<int>(core::roundHalfUp(100.0 * summary.completed / summary.total));
  for (const Lesson& lesson : courseLessons()) {
    if (const LessonResult* result = record.lessons.find(lesson.id))
      summary.stars.earned += result->stars;
  }
  summary.stars.possible = 3 * summary.total;
  summary.finished = summary.completed == summary.total;
  // Points into the catalogue's list, so it is valid only as long as that list is.
  summary.current = &currentLesson(record);
  return summary;
}

PathState pathState(const Lesson& lesson, const LearningRecord& record) {
  switch (lessonStatus(lesson, record)) {
    case LessonStatus::Completed:
      return PathState::Completed;
    case LessonStatus::Locked:
      return PathState::Locked;
    case LessonStatus::Available:
      break;
  }
  // More than one lesson can be open, but only the first without a result is Current.
  return currentLesson(record).id == lesson.id ? PathState::Current : PathState::Available;
}

std::optional<Checkpoint> resumableCheckpoint(const Lesson& lesson, const LearningRecord& record) {
  const std::optional<Checkpoint>& checkpoint = record.checkpoint;
  if (!checkpoint || checkpoint->lessonId != lesson.id) return std::nullopt;
  if (lessonStatus(lesson, record) == LessonStatus::Locked) return std::nullopt;
  // Index 0 means nothing is done yet, and an index equal to the size is past the end: with 4
  // exercises, 1 to 3 can resume.
  if (checkpoint->exerciseIndex < 1 || checkpoint->exerciseIndex >= lesson.exercises.size())
    return std::nullopt;
  return checkpoint;
}

// A resumable checkpoint comes before everything else, even in a lesson that already has a result.
// Otherwise the number of finished lessons picks Start, Replay or Continue.
NextStep nextStep(const LearningRecord& record) {
  if (record.checkpoint) {
    const Lesson* lesson = lessonById(record.checkpoint->lessonId);
    if (lesson && resumableCheckpoint(*lesson, record)) {
      return {lesson, QStringLiteral("Resume lesson"), NextStepKind::Resume,
              StepCount{static_cast<int>(record.checkpoint->exerciseIndex),
                        static_cast<int>(lesson->exercises.size())}};
    }
  }
  const Lesson* current = &currentLesson(record);
  const int finished = finishedInCourse(record);
  if (finished == 0)
    return {current, QStringLiteral("Start lesson"), NextStepKind::Start, std::nullopt};
  if (finished == lessonCount())
    return {current, QStringLiteral("Replay lesson"), NextStepKind::Replay, std::nullopt};
  return {current, QStringLiteral("Continue to next lesson"), NextStepKind::Continue, std::nullopt};
}

QString lockedMessage(const Lesson& lesson) {
  const Lesson* required = lesson.requiredLesson ? lessonById(*lesson.requiredLesson) : nullptr;
  if (!required) return QStringLiteral("Finish the previous lesson to unlock this one.");
  return QStringLiteral("Finish %1 to unlock this lesson.").arg(required->title);
}

}  // namespace keystrel::course
