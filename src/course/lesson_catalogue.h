#pragma once

#include <QList>
#include <QString>

#include "course/lesson.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {

inline constexpr int kLessonCount = 10;

// The ten lessons on the US layout, in course order: enough wherever only ids, order,
// titles, keys, exercise counts or pass marks matter, as those are the same on every layout.
const QList<Lesson>& courseLessons();

// The ten lessons built for the layout the first time it is asked for, then kept for the run.
// Not for use from more than one thread.
const QList<Lesson>& lessonsForLayout(const keyboard::KeyboardLayout& layout);

// The lesson with that id on the layout, or null.
const Lesson* lessonById(const QString& id,
                         const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

// The lesson after the one with that id; null after the last lesson and for an unknown id.
const Lesson* nextLesson(const QString& id);

constexpr int lessonCount() {
  return kLessonCount;
}

}  // namespace keystrel::course
