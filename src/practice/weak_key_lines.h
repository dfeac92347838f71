#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/weak_keys.h"
#include "keyboard/finger.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::practice {

// One weak key as a list shows it: a lit cap, its rounded accuracy and what it is pressed with.
struct WeakKeyLine {
  QString label;                           // the cap's label on the layout
  std::optional<keyboard::Finger> finger;  // none when no key of the layout types it
  QString accuracy;                        // "82%"
  QString detail;                          // after the accuracy
  QString spokenAs;                        // the whole line for screen readers
};

// The practice hub's list: the finger's name, or "{attempts} presses" without one.
WeakKeyLine panelKeyLine(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout);
// The weak-keys drill's summary: the finger's name or "No finger", then the presses.
WeakKeyLine roundKeyLine(const course::WeakKey& weak, const keyboard::KeyboardLayout& layout);

// The round keys its drill types, of those fixed when the round began: the drillable ones and
// the space, which is typed between groups or words.
QList<course::WeakKey> drillableRoundKeys(const QList<course::WeakKey>& roundKeys,
                                          const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::practice
