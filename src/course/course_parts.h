#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace keystrel::course {

// The course's lessons grouped as the learn screen explains and lists them.
struct CoursePart {
  QString id;
  QString title;
  QStringList lessonIds;  // in course order
};

// The six parts, in course order; together they hold every lesson once.
const QList<CoursePart>& courseParts();

// The part's lessons by their order numbers: "Lesson 7", "Lessons 1 and 2".
QString partLessonsLine(const CoursePart& part);

}  // namespace keystrel::course
