#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "keyboard/key_definition.h"
#include "keyboard/key_row.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// One key position of a form. Character keys take their characters and label from the
// layout's legends; modifiers and the space bar carry a fixed label.
struct KeySlot {
  QString code;
  int units = 4;
  bool modifier = false;
  QString label;  // empty for character keys, and for AltRight, whose label depends on the layout
  std::optional<KeyIcon> icon;
  std::optional<KeyJoin> join;
};

struct RowComposition {
  RowId id = RowId::Number;
  QList<KeySlot> keys;
};

// The five rows of a form, top to bottom.
const QList<RowComposition>& rowComposition(KeyboardForm form);

}  // namespace keystrel::keyboard
