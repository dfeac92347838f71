/*
 * Turns the learning record into the list of steps the course screen draws. Each lesson's state is
 * worked out first; the form and marker follow from that state, and the form decides which texts
 * are filled in. A second pass then sets the rail between neighbouring steps, because that needs
 * the state of the step after.
 */
#include "course/learning_path.h"

#include "course/learn_texts.h"
#include "course/lesson_catalogue.h"

namespace keystrel::course {
namespace {

// Completed and available lessons share one form, and leave the switch to reach the return below.
// Without a default case, a compiler can warn when a new state is not handled.
PathStepForm formOf(PathState state) {
  switch (state) {
    case PathState::Current:
      return PathStepForm::Current;
    case PathState::Locked:
      return PathStepForm::Locked;
    case PathState::Completed:
    case PathState::Available:
      break;
  }
  return PathStepForm::Opener;
}

PathMarker markerOf(PathState state) {
  switch (state) {
    case PathState::Completed:
      return PathMarker::Tick;
    case PathState::Locked:
      return PathMarker::Lock;
    case PathState::Current:
    case PathState::Available:
      break;
  }
  return PathMarker::Number;
}

QString actionWordOf(const Lesson& lesson, PathState state, const LearningRecord& record) {
  // A checkpoint that can be resumed comes before the state, so a completed lesson left partway
  // through a replay offers "Resume" and not "Replay".
  if (const std::optional<Checkpoint> checkpoint = resumableCheckpoint(lesson, record)) {
    // The exercise index counts from 0, so it is also the number done: index 3 in a lesson of 6
    // gives "Resume, 3 of 6 done".
    return QStringLiteral("Resume, %1 of %2 done")
        .arg(static_cast<int>(checkpoint->exerciseIndex))
        .arg(lesson.exercises.size());
  }
  return state == PathState::Completed ? QStringLiteral("Replay") : QStringLiteral("Start");
}

// Needs the step's lesson and state to be set already. Stars depend on a stored result, and a step
// without one keeps them unset and leaves the "Completed" sentence out of its name.
void fillOpener(PathStep& step, const LearningRecord& record) {
  const Lesson& lesson = *step.lesson;
  step.actionWord = actionWordOf(lesson, step.state, record);
  if (const LessonResult* result = record.lessons.find(lesson.id)) step.stars = result->stars;
  QString name = QStringLiteral("%1. %2").arg(lessonTitleForReaders(lesson), lesson.summary);
  if (step.stars) name += QStringLiteral(" Completed, %1.").arg(starRatingName(*step.stars));
  step.accessibleName = name + QLatin1Char(' ') + step.actionWord;
}

}  // namespace

QList<PathStep> learningPath(const LearningRecord& record) {
  const NextStep next = nextStep(record);
  QList<PathStep> steps;
  for (const Lesson& lesson : courseLessons()) {
    PathStep step;
    // Points into the lesson catalogue, which keeps its lists for the whole run, so the steps own
    // no lessons and may outlive this call.
    step.lesson = &lesson;
    step.state = pathState(lesson, record);
    step.form = formOf(step.state);
    step.marker = markerOf(step.state);
    step.orderLabel = lessonOrderLabel(lesson);
    switch (step.form) {
      case PathStepForm::Current:
        // The recommended next lesson need not be the current one; only when they are the same
        // does the button take the recommendation's label.
        step.buttonLabel =
            next.lesson->id == lesson.id ? next.label : QStringLiteral("Start lesson");
        break;
      case PathStepForm::Locked:
        step.lockedText = QStringLiteral("Locked. ") + lockedMessage(lesson);
        break;
      case PathStepForm::Opener:
        fillOpener(step, record);
        break;
    }
    steps.append(step);
  }
  // Stops one short of the end, so the last step keeps its default of false. States of Completed,
  // Completed, Current, Locked give true, true, false, false.
  for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
    const PathState following = steps[i + 1].state;
    steps[i].railWalked = steps[i].state == PathState::Completed &&
                          (following == PathState::Completed || following == PathState::Current);
  }
  return steps;
}

}  // namespace keystrel::course
