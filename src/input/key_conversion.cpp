/*
 * Turns key presses and inserted text into typing actions, with shortcuts filtered out of the key
 * presses first.
 */
#include "input/key_conversion.h"

namespace keystrel::input {
namespace {

bool isSingleCharacter(const QString& key) {
  return key.size() == 1;
}

bool isAsciiLetterDigitOrSpace(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
         u == u' ';
}

}  // namespace

bool isShortcut(const KeyEvent& event) {
  if (event.meta) return true;
  // The system reports Ctrl and Alt with AltGr; what AltGr types is still typing.
  if (event.altGraph) return false;
  // Alt alone may compose a character: Alt with "e" is a shortcut, but Alt yielding "é" is typing.
  if (event.alt && !event.ctrl) {
    if (!isSingleCharacter(event.key)) return true;
    return isAsciiLetterDigitOrSpace(event.key.at(0));
  }
  return event.ctrl || event.alt;
}

std::optional<TypingAction> keyToAction(const KeyEvent& event) {
  // Shortcuts are tested before Backspace, so Ctrl+Backspace gives no action.
  if (isShortcut(event) || event.key == QLatin1String("Tab")) return std::nullopt;
  if (event.key == QLatin1String("Backspace")) return TypingAction::backspace();
  // Named keys such as "Shift" are longer than one character and fall through to none.
  if (isSingleCharacter(event.key)) return TypingAction::typed(event.key);
  return std::nullopt;
}

QList<TypingAction> inputToActions(const QString& inputType, const QString& data) {
  if (inputType == kDeleteContentBackward) return {TypingAction::backspace()};
  QList<TypingAction> actions;
  for (int i = 0; i < data.size(); ++i) {
    // A surrogate pair stays one action: a letter plus an emoji of two UTF-16 units has size 3 but
    // gives two actions. A lone surrogate goes through by itself.
    const bool pair =
        data.at(i).isHighSurrogate() && i + 1 < data.size() && data.at(i + 1).isLowSurrogate();
    actions.append(TypingAction::typed(data.mid(i, pair ? 2 : 1)));
    if (pair) ++i;
  }
  return actions;
}

}  // namespace keystrel::input
