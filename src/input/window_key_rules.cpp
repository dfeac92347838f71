/*
 * Two stateless tests on a key-down: whether the focus leaves it to a window's listener, and
 * whether it types a character.
 */
#include "input/window_key_rules.h"

#include "input/key_conversion.h"

namespace keystrel::input {

bool reachesWindowListener(const KeyEvent& event, KeyFocus focus) {
  if (focus.inOverlay || focus.on == KeyFocusOn::TextField) return false;
  const bool pressesButton = event.key == QLatin1String(" ") || event.key == QLatin1String("Enter");
  return !(focus.on == KeyFocusOn::Button && pressesButton);
}

bool typesOneCharacter(const KeyEvent& event) {
  const QString& key = event.key;
  // Some characters take two UTF-16 units: an emoji stored as a surrogate pair passes, while "F1",
  // also of size 2, doesn't.
  const bool oneCodePoint = key.size() == 1 || (key.size() == 2 && key.at(0).isHighSurrogate() &&
                                                key.at(1).isLowSurrogate());
  return oneCodePoint && !isShortcut(event);
}

}  // namespace keystrel::input
