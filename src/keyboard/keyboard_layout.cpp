/*
 * Gives each physical keyboard form its lower-case name; Abnt leaves the switch and shares the
 * final return.
 */
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

QString formName(KeyboardForm form) {
  switch (form) {
    case KeyboardForm::Ansi:
      return QStringLiteral("ansi");
    case KeyboardForm::Iso:
      return QStringLiteral("iso");
    case KeyboardForm::Abnt:
      break;
  }
  return QStringLiteral("abnt");
}

}  // namespace keystrel::keyboard
