/*
 * Decides how one key looks from the highlight request. The finger is settled first, because the
 * weakest state, the finger tint, depends on it; then the first matching state wins, from pressed
 * through target and lit to tinted.
 */
#include "keyboard/key_state.h"

#include "keyboard/finger_keys.h"
#include "keyboard/key_codes.h"

namespace keystrel::keyboard {
namespace {

bool isTargetShift(const QString& code, const KeyHighlight& highlight) {
  return (highlight.shiftFinger == Finger::LeftPinky && code == kShiftLeft) ||
         (highlight.shiftFinger == Finger::RightPinky && code == kShiftRight);
}

bool isTargetAltGr(const QString& code, const KeyHighlight& highlight) {
  return highlight.altGr && code == kAltRight;
}

}  // namespace

KeyLook keyLook(const QString& cellCode, bool modifier, const KeyHighlight& highlight) {
  // Both cells of a tall Enter are compared under Enter's code, so they get the same look.
  const QString code = cellCode == kEnterLower ? QString(kEnter) : cellCode;
  const bool shiftKey = isTargetShift(code, highlight);
  const bool altGrKey = isTargetAltGr(code, highlight);

  KeyLook look;
  // A Shift or AltGr key needed for the target takes the colour of the finger holding it, ahead of
  // the general finger table.
  if (shiftKey) {
    look.finger = highlight.shiftFinger;
  } else if (altGrKey) {
    look.finger = Finger::Thumb;
  } else {
    look.finger = fingerForCode(code);
  }

  if (highlight.pressedCode == code) {
    look.state = KeyState::Pressed;
    if (!modifier) look.feedback = highlight.pressFeedback;
  } else if (highlight.targetCode == code || shiftKey || altGrKey) {
    look.state = KeyState::Target;
  } else if (highlight.highlightCodes.contains(code)) {
    look.state = KeyState::Lit;
  } else if (!modifier && look.finger && highlight.colorized) {
    // Without a target there is no target finger, and as this key has one the two cannot match;
    // only showFingerMap then tints it. With a target, the other character keys of the same finger
    // are tinted too.
    const std::optional<Finger> targetFinger =
        highlight.targetCode ? fingerForCode(*highlight.targetCode) : std::nullopt;
    if (targetFinger == look.finger || highlight.showFingerMap) look.state = KeyState::Finger;
  }
  return look;
}

}  // namespace keystrel::keyboard
