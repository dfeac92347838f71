#pragma once

#include <QList>
#include <QString>

#include "keyboard/key_definition.h"

namespace keystrel::keyboard {

// From top to bottom.
enum class RowId { Number, Upper, Home, Lower, Space };

// "number", "upper", "home", "lower" or "space".
QString rowName(RowId row);

struct KeyRow {
  RowId id = RowId::Number;
  QList<KeyDefinition> keys;  // left to right; their units add up to the layout's width

  bool operator==(const KeyRow&) const = default;
};

}  // namespace keystrel::keyboard
