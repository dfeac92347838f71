#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "keyboard/keyboard_layout.h"
#include "keyboard/layout_table.h"
#include "keyboard/row_composition.h"

namespace keystrel::keyboard {

// A built layout, or why its table is inconsistent. An inconsistent table is a programming
// error: start-up stops with the message.
struct LayoutBuild {
  std::optional<KeyboardLayout> layout;
  QString error;
};

// Pairs the legends with the key positions of the form, fills in labels, AltGr characters,
// dead keys and home bumps, checks the row widths, and works out the typeable characters.
LayoutBuild buildLayout(const LayoutTable& table, const QList<RowComposition>& composition);
LayoutBuild buildLayout(const LayoutTable& table);

}  // namespace keystrel::keyboard
