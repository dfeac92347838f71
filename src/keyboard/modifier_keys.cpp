/*
 * Names modifier keys for display and builds key targets for them, with the layout deciding only
 * what the right Alt is called.
 */
#include "keyboard/modifier_keys.h"

#include "keyboard/finger_keys.h"
#include "keyboard/key_codes.h"
#include "keyboard/layout_keys.h"

namespace keystrel::keyboard {

QString modifierName(const QString& code, const KeyboardLayout& layout) {
  if (code == kTab || code == kBackspace || code == kEnter) return code;
  if (code == kCapsLock) return QStringLiteral("Caps Lock");
  if (code == kShiftLeft || code == kShiftRight) return QStringLiteral("Shift");
  if (code == kControlLeft || code == kControlRight) return QStringLiteral("Ctrl");
  if (code == kMetaLeft || code == kMetaRight) return QStringLiteral("Cmd");
  if (code == kAltRight && hasAltGrCharacters(layout)) return QStringLiteral("AltGr");
  return QStringLiteral("Alt");
}

std::optional<KeyTarget> modifierTarget(const QString& code, const KeyboardLayout& layout) {
  if (!modifierCode(code)) return std::nullopt;
  const std::optional<Finger> finger = fingerForCode(code);
  if (!finger) return std::nullopt;
  // The name stands where a character key's target holds its unshifted character; the remaining
  // values say that no Shift, Shift finger or AltGr is involved.
  return KeyTarget{code, modifierName(code, layout), *finger, false, std::nullopt, false};
}

}  // namespace keystrel::keyboard
