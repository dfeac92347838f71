#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/learning_record.h"
#include "course/lesson.h"
#include "course/weak_keys.h"
#include "keyboard/keyboard_layout.h"
#include "progress/focus_next.h"

namespace keystrel::progress {

enum class CourseStage { NotStarted, Under, Finished };

// The course as the Learning tab shows it, over the lessons of the current layout.
struct LearningOverview {
  int completed = 0;
  int total = 0;
  int percent = 0;  // of the lessons completed, rounded
  int starsEarned = 0;
  int starsPossible = 0;
  CourseStage stage = CourseStage::NotStarted;
  const course::Lesson* current = nullptr;  // among the layout's lessons; never null

  QString stageLabel;   // "Start here", "Next up" or "Course complete"
  QString heading;      // the current lesson's title, or "You have finished every lesson"
  QString lessonsLine;  // "3 of 10 lessons"
  QString actionText;   // "Start learning", "Continue" or "Revisit lessons"
  const course::Lesson* actionLesson = nullptr;  // the lesson the action opens
  QString currentValue;  // the "Current lesson" card: the lesson's number, or "Done"
  QString currentHint;   // its title, or "Every lesson finished"
};

LearningOverview learningOverview(const course::LearningRecord& record,
                                  const keyboard::KeyboardLayout& layout);

// A completed lesson's line in "Lesson scores".
struct LessonScoreRow {
  const course::Lesson* lesson = nullptr;
  QString number;    // two digits: "03"
  QString accuracy;  // "97.5%"
  int stars = 0;
};

// The completed lessons in course order.
QList<LessonScoreRow> lessonScoreRows(const course::LearningRecord& record,
                                      const keyboard::KeyboardLayout& layout);

// "3 more lessons to go." while some remain after at least one is completed; none otherwise.
std::optional<QString> remainingLessonsText(const LearningOverview& overview);

// The first lesson of the layout's course that teaches the key (the base character) with an
// exercise that is typed; null when none does.
const course::Lesson* lessonTeachingKey(const QString& key, const keyboard::KeyboardLayout& layout);

// A weak key in "Keys to revisit": its tile and the lesson to go to, or, without one, the
// line "Left index, 12 presses".
struct RevisitKey {
  WeakKeyTile tile;
  const course::Lesson* lesson = nullptr;
  QString fallback;
};

QList<RevisitKey> keysToRevisit(const QList<course::WeakKey>& weakKeys,
                                const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
