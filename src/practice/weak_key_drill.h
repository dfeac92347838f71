#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "course/lesson.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::practice {

// The weak keys a drill can work on, weakest first: those the layout types, without the
// space, which a key drill never holds.
QStringList drillableWeakKeys(const QStringList& weakKeys,
                              const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

// The two exercises of one round of the weak-key drill, from the round's weak keys (weakest
// first) and its seed. A weak space with nothing else to drill is worked through words with
// spaces between them. Empty when no weak key can be drilled at all: the screen then shows
// that there are no weak keys to work on.
QList<course::Exercise> weakKeyExercises(
    const QStringList& weakKeys, const QString& roundSeed,
    const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

}  // namespace keystrel::practice
