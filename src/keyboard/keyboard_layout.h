#pragma once

#include <QList>
#include <QString>

#include "keyboard/key_row.h"
#include "keyboard/typeable_characters.h"

namespace keystrel::keyboard {

// The physical form: ansi has a flat Enter and no IntlBackslash; iso a tall Enter and
// IntlBackslash; abnt (Brazil) adds IntlRo.
enum class KeyboardForm { Ansi, Iso, Abnt };

// "ansi", "iso" or "abnt".
QString formName(KeyboardForm form);

inline constexpr int kRowUnits = 60;

// One national layout as built from its table; never modified afterwards.
struct KeyboardLayout {
  QString id;      // kept in the interface preferences
  QString name;    // display name
  QString family;  // QWERTY, QWERTZ or AZERTY
  KeyboardForm form = KeyboardForm::Ansi;
  QString group;  // the region under which the layout is offered
  int units = kRowUnits;
  QList<KeyRow> rows;  // number, upper, home, lower, space

  // Derived from the rows when the layout is built, and kept with it for the lookups on
  // every keystroke.
  TypeableCharacters typeable;
};

}  // namespace keystrel::keyboard
