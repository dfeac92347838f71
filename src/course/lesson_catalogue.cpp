/*
 * Builds the lessons of a layout on first request and finds lessons in the cached lists. The
 * pointers and references handed out point into that cache, so callers must not delete them.
 */
#include "course/lesson_catalogue.h"

#include <unordered_map>

#include "course/course_contents.h"

namespace keystrel::course {

const QList<Lesson>& courseLessons() {
  return lessonsForLayout(keyboard::defaultLayout());
}

const QList<Lesson>& lessonsForLayout(const keyboard::KeyboardLayout& layout) {
  // Node-based, so the lessons handed out stay where they are when another layout is added.
  static std::unordered_map<QString, QList<Lesson>> built;
  auto found = built.find(layout.id);
  // Building happens only on a miss. The layout's id alone is the key, so layouts that differ must
  // have different ids.
  if (found == built.end()) found = built.emplace(layout.id, buildLessons(layout)).first;
  return found->second;
}

const Lesson* lessonById(const QString& id, const keyboard::KeyboardLayout& layout) {
  for (const Lesson& lesson : lessonsForLayout(layout)) {
    if (lesson.id == id) return &lesson;
  }
  return nullptr;
}

const Lesson* nextLesson(const QString& id) {
  const Lesson* lesson = lessonById(id);
  if (!lesson) return nullptr;
  for (const Lesson& candidate : courseLessons()) {
    // Goes by the order number and not the place in the list: after order 4 it looks for 5, and
    // null follows when no lesson has it.
    if (candidate.order == lesson->order + 1) return &candidate;
  }
  return nullptr;
}

}  // namespace keystrel::course
