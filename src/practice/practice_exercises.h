#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "course/lesson.h"
#include "keyboard/keyboard_layouts.h"
#include "practice/practice_category.h"

namespace keystrel::practice {

// The characters a category's drill types on the layout: the digits as they are, every other
// key as its base character there.
QStringList practiceCharacters(const PracticeCategory& category,
                               const keyboard::KeyboardLayout& layout);

// The exercises of one drill of the category; the same seed gives the same texts.
QList<course::Exercise> practiceExercises(
    const PracticeCategory& category, const QString& seed,
    const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

}  // namespace keystrel::practice
