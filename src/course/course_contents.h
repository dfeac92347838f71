#pragma once

#include <QList>

#include "course/lesson.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::course {

// The ten lessons as they read on the layout: drill texts made from the characters its keys
// type, and key names in the texts that name them. Everything else is the same everywhere.
// Builds afresh on every call; the catalogue keeps the result.
QList<Lesson> buildLessons(const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::course
