#pragma once

#include <array>

#include <QList>
#include <QString>

#include "keyboard/key_definition.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// The unshifted and shifted characters of one character row, one per key position in the
// order of kLegendRowCodes. A space in the shifted string means the key has no shifted
// character.
struct LegendRow {
  QString unshifted;
  QString shifted;
};

// A character key outside the four legend rows: \, IntlBackslash or IntlRo.
struct OtherKeyLegend {
  QString code;
  QString lower;
  QString upper;
};

struct AltGrCharacter {
  QString code;
  QString character;
};

struct DeadKeyEntry {
  QString code;
  DeadKey which = DeadKey::Both;
};

// A layout as written down, before it is built into rows of keys.
struct LayoutTable {
  QString id;
  QString name;
  QString family;
  KeyboardForm form = KeyboardForm::Iso;
  QString group;
  std::array<LegendRow, 4> legends;  // number, top, home and bottom rows
  QList<OtherKeyLegend> otherKeys;
  QList<AltGrCharacter> altGr = {};
  QList<DeadKeyEntry> deadKeys = {};
};

// The seventeen layouts, in the order they are offered.
const QList<LayoutTable>& layoutTables();

}  // namespace keystrel::keyboard
