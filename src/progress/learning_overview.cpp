/*
 * Turns the learning record into what the Learning tab displays: the course summary with its stage
 * and texts, the score rows, and the lessons suggested for weak keys. Progress is looked up by
 * lesson id, while the lessons themselves come from the given layout's list. Results carry
 * pointers into that list instead of copies, so they are valid only as long as the list is. The
 * remaining-lessons text is built from a finished overview, so that has to be made first.
 */
#include "progress/learning_overview.h"

#include <algorithm>

#include "course/course_position.h"
#include "course/lesson_catalogue.h"
#include "keyboard/character_targets.h"
#include "progress/counted_noun.h"
#include "progress/percent_text.h"

namespace keystrel::progress {
namespace {

// Falls back to the first lesson when the id is unknown, which is why callers never see null. The
// list must not be empty, and the reference returned points into it.
const course::Lesson& layoutLesson(const QList<course::Lesson>& lessons, const QString& id) {
  const auto found = std::find_if(lessons.cbegin(), lessons.cend(),
                                  [&id](const course::Lesson& lesson) { return lesson.id == id; });
  return found == lessons.cend() ? lessons.front() : *found;
}

// False for a lesson that has only Explore exercises, and for one with no exercises.
bool hasTypedExercise(const course::Lesson& lesson) {
  return std::any_of(lesson.exercises.cbegin(), lesson.exercises.cend(),
                     [](const course::Exercise& exercise) {
                       return exercise.kind != course::ExerciseKind::Explore;
                     });
}

}  // namespace

LearningOverview learningOverview(const course::LearningRecord& record,
                                  const keyboard::KeyboardLayout& layout) {
  const QList<course::Lesson>& lessons = course::lessonsForLayout(layout);
  // Lesson ids and order are the same on every layout, so the course's own summary counts.
  const course::CourseSummary summary = course::courseSummary(record);
  LearningOverview overview;
  overview.total = summary.total;
  overview.completed = summary.completed;
  overview.percent = summary.percent;
  overview.starsEarned = summary.stars.earned;
  overview.starsPossible = summary.stars.possible;
  // Only the id is taken from the course's current lesson. Looking it up again makes the pointer
  // lead to this layout's lesson, whose keys and title are the ones to show.
  overview.current = &layoutLesson(lessons, course::currentLesson(record).id);

  // Zero is tested first, so a course of 0 lessons counts as not started and not as finished. With
  // 10 lessons, 0 is NotStarted, 1 to 9 are Under and 10 is Finished.
  if (overview.completed == 0) {
    overview.stage = CourseStage::NotStarted;
  } else if (overview.completed >= overview.total) {
    overview.stage = CourseStage::Finished;
  } else {
    overview.stage = CourseStage::Under;
  }

  overview.lessonsLine =
      QStringLiteral("%1 of %2 lessons").arg(overview.completed).arg(overview.total);
  switch (overview.stage) {
    // Returns from inside the switch, because the shared lines after it would replace these texts
    // with the current lesson's title and number.
    case CourseStage::Finished:
      overview.stageLabel = QStringLiteral("Course complete");
      overview.heading = QStringLiteral("You have finished every lesson");
      overview.actionText = QStringLiteral("Revisit lessons");
      overview.actionLesson = &lessons.front();
      overview.currentValue = QStringLiteral("Done");
      overview.currentHint = QStringLiteral("Every lesson finished");
      return overview;
    case CourseStage::NotStarted:
      overview.stageLabel = QStringLiteral("Start here");
      overview.actionText = QStringLiteral("Start learning");
      break;
    case CourseStage::Under:
      overview.stageLabel = QStringLiteral("Next up");
      overview.actionText = QStringLiteral("Continue");
      break;
  }
  overview.heading = overview.current->title;
  overview.actionLesson = overview.current;
  overview.currentValue = QString::number(overview.current->order);
  overview.currentHint = overview.current->title;
  return overview;
}

QList<LessonScoreRow> lessonScoreRows(const course::LearningRecord& record,
                                      const keyboard::KeyboardLayout& layout) {
  QList<LessonScoreRow> rows;
  for (const course::Lesson& lesson : course::lessonsForLayout(layout)) {
    // Walking the lessons and not the record gives course order, and leaves out results whose id
    // is not in the course. A lesson without a result gets no row.
    const course::LessonResult* result = record.lessons.find(lesson.id);
    if (!result) continue;
    rows.append({&lesson, QStringLiteral("%1").arg(lesson.order, 2, 10, QLatin1Char('0')),
                 oneDecimalPercent(result->accuracy), result->stars});
  }
  return rows;
}

std::optional<QString> remainingLessonsText(const LearningOverview& overview) {
  // With 3 of 10 completed this gives "7 more lessons to go." A completed count at or above the
  // total gives no text.
  const int remaining = overview.total - overview.completed;
  if (overview.completed == 0 || remaining <= 0) return std::nullopt;
  return countedNoun(remaining, QStringLiteral("more lesson"), QStringLiteral("more lessons")) +
         QStringLiteral(" to go.");
}

const course::Lesson* lessonTeachingKey(const QString& key,
                                        const keyboard::KeyboardLayout& layout) {
  // Lessons list key codes, not characters, so the character is first resolved on the layout. One
  // the layout cannot produce has no lesson.
  const std::optional<keyboard::KeyTarget> target = keyboard::targetForCharacter(key, layout);
  if (!target) return nullptr;
  for (const course::Lesson& lesson : course::lessonsForLayout(layout)) {
    // A lesson that merely explores the key is passed over, and the search goes on to a later one
    // where it is typed.
    if (lesson.keys.contains(target->code) && hasTypedExercise(lesson)) return &lesson;
  }
  return nullptr;
}

QList<RevisitKey> keysToRevisit(const QList<course::WeakKey>& weakKeys,
                                const keyboard::KeyboardLayout& layout) {
  QList<RevisitKey> keys;
  for (const course::WeakKey& weak : weakKeys) {
    RevisitKey revisit{weakKeyTile(weak, layout), lessonTeachingKey(weak.key, layout), {}};
    // The fallback line is filled only when there is no lesson to link to; otherwise it stays
    // empty. The order of the weak keys is kept.
    if (!revisit.lesson) {
      revisit.fallback = QStringLiteral("%1, %2").arg(
          revisit.tile.fingerText,
          countedNoun(weak.attempts, QStringLiteral("press"), QStringLiteral("presses")));
    }
    keys.append(revisit);
  }
  return keys;
}

}  // namespace keystrel::progress
