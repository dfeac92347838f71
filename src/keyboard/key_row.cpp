/*
 * Gives each keyboard row its lower-case name.
 */
#include "keyboard/key_row.h"

namespace keystrel::keyboard {

QString rowName(RowId row) {
  switch (row) {
    case RowId::Number:
      return QStringLiteral("number");
    case RowId::Upper:
      return QStringLiteral("upper");
    case RowId::Home:
      return QStringLiteral("home");
    case RowId::Lower:
      return QStringLiteral("lower");
    case RowId::Space:
      // Space shares the return after the switch, so a value outside the enumeration also yields
      // "space".
      break;
  }
  return QStringLiteral("space");
}

}  // namespace keystrel::keyboard
