/*
 * Assembles the panel that tells the learner what to do next. The recommended step supplies the
 * lesson, kind and button label, while the course summary decides whether the panel speaks of one
 * lesson or of a finished course. The facts and the course markers are then filled in from the
 * lesson and the record.
 */
#include "course/next_step_panel.h"

#include "course/learn_texts.h"
#include "course/lesson_catalogue.h"

namespace keystrel::course {
namespace {

// Builds the facts in a fixed order and leaves out those that do not apply, so the length of the
// list varies and a fact cannot be found by its position.
QList<LessonFact> factsAbout(const Lesson& lesson, const NextStep& step,
                             const LearningRecord& record) {
  QList<LessonFact> facts;
  facts.append({QStringLiteral("Lesson"),
                QStringLiteral("%1 of %2").arg(lesson.order).arg(lessonCount()), std::nullopt});
  // The label is empty because the difficulty's name is clear without one.
  facts.append({QString(), difficultyLabel(lesson.difficulty), std::nullopt});
  facts.append({QStringLiteral("Keys"), QString::number(lesson.keys.size()), std::nullopt});
  if (step.steps) {
    facts.append({QStringLiteral("Done"),
                  QStringLiteral("%1 of %2 exercises").arg(step.steps->done).arg(step.steps->total),
                  std::nullopt});
  }
  // A lesson without a score has a pass mark of 0, and "Pass at 0%" would mislead.
  if (lesson.passingAccuracy > 0)
    facts.append({QStringLiteral("Pass at"), percentText(lesson.passingAccuracy), std::nullopt});
  // The stars are given twice: as words, and as a number in the fact's last field, which the other
  // facts leave empty.
  if (const LessonResult* result = record.lessons.find(lesson.id))
    facts.append({QStringLiteral("Best"), starRatingName(result->stars), result->stars});
  return facts;
}

}  // namespace

QString nextStepEyebrow(NextStepKind kind) {
  switch (kind) {
    case NextStepKind::Start:
      return QStringLiteral("Start here");
    case NextStepKind::Replay:
      return QStringLiteral("Course complete");
    case NextStepKind::Resume:
      return QStringLiteral("Pick up where you left off");
    case NextStepKind::Continue:
      break;
  }
  return QStringLiteral("Continue learning");
}

NextStepPanel nextStepPanel(const LearningRecord& record) {
  // The lesson named here is used below without a test, so nextStep has to name one for every
  // record, a finished course included.
  const NextStep step = nextStep(record);
  const CourseSummary summary = courseSummary(record);
  // Once every lesson is done, the panel offers a replay rather than a place in the course.
  const bool closing = summary.finished && step.kind != NextStepKind::Resume;
  NextStepPanel panel;
  panel.lesson = step.lesson;
  panel.kind = step.kind;
  panel.eyebrow = nextStepEyebrow(step.kind);
  panel.line = closing ? QStringLiteral(
                             "You have finished every lesson. Replay any of them to "
                             "keep your hands sharp.")
                       : step.lesson->summary;
  panel.facts = factsAbout(*step.lesson, step, record);
  for (const Lesson& lesson : courseLessons()) {
    // The recommended lesson is tested first, so a completed lesson being resumed shows as Here
    // and not Done. With three lessons done and the fourth recommended, the ten markers are three
    // Done, one Here and six Ahead. When the course is closing, no lesson is marked Here.
    if (lesson.id == step.lesson->id && !closing)
      panel.markers.append(CourseMarker::Here);
    else if (record.lessons.contains(lesson.id))
      panel.markers.append(CourseMarker::Done);
    else
      panel.markers.append(CourseMarker::Ahead);
  }
  panel.markersName = lessonsCompletedName(summary);
  panel.buttonLabel = step.label;
  panel.symbol = step.kind == NextStepKind::Replay ? StepSymbol::Replay : StepSymbol::Arrow;
  return panel;
}

}  // namespace keystrel::course
