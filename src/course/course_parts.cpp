/*
 * Groups the lessons into titled parts and writes the line that names a part's lessons by number.
 */
#include "course/course_parts.h"

#include "course/key_names.h"
#include "course/lesson_catalogue.h"

namespace keystrel::course {

// Built on the first call and kept, so the reference stays valid. The ids must match those in
// buildLessons letter for letter.
const QList<CoursePart>& courseParts() {
  static const QList<CoursePart> parts{
      {QStringLiteral("home-position"),
       QStringLiteral("Home position"),
       {QStringLiteral("meet-the-keyboard"), QStringLiteral("home-row")}},
      {QStringLiteral("one-hand"),
       QStringLiteral("One hand at a time"),
       {QStringLiteral("left-hand"), QStringLiteral("right-hand")}},
      {QStringLiteral("rows"),
       QStringLiteral("The rows above and below"),
       {QStringLiteral("top-row"), QStringLiteral("bottom-row")}},
      {QStringLiteral("alphabet"),
       QStringLiteral("The whole alphabet"),
       {QStringLiteral("full-keyboard")}},
      {QStringLiteral("numbers-shift"),
       QStringLiteral("Numbers and Shift"),
       {QStringLiteral("numbers"), QStringLiteral("capitals")}},
      {QStringLiteral("sentences"),
       QStringLiteral("Real sentences"),
       {QStringLiteral("sentences")}},
  };
  return parts;
}

QString partLessonsLine(const CoursePart& part) {
  QStringList orders;
  for (const QString& id : part.lessonIds) {
    // An id that finds no lesson is skipped, so a misspelt one shortens the line without an error.
    if (const Lesson* lesson = lessonById(id)) orders.append(QString::number(lesson->order));
  }
  // The singular depends on the lessons found, not on the ids listed.
  return (orders.size() == 1 ? QStringLiteral("Lesson ") : QStringLiteral("Lessons ")) +
         nameList(orders);
}

}  // namespace keystrel::course
