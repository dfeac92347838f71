#include "shell/ui/controls/button_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace keystrel::shell::ui {

bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  // The keypad's Enter carries the keypad flag; any other modifier makes it a shortcut.
  if (!enter || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  button.click();
  return true;
}

}  // namespace keystrel::shell::ui
