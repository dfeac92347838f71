#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "keyboard/finger.h"

namespace keystrel::keyboard {

enum class KeyState { Idle, Finger, Lit, Target, Pressed };
enum class PressFeedback { Correct, Wrong };

// What the on-screen keyboard is asked to show, apart from the layout itself.
struct KeyHighlight {
  std::optional<QString> targetCode;
  std::optional<QString> pressedCode;
  std::optional<PressFeedback> pressFeedback;
  std::optional<Finger> shiftFinger;  // holds Shift for the target
  bool altGr = false;                 // the target needs AltGr
  bool colorized = false;             // keys take their finger's colour
  QStringList highlightCodes;         // lit whatever the target
  bool showFingerMap = false;         // every key tinted in its finger's colour
  bool operator==(const KeyHighlight&) const = default;
};

struct KeyLook {
  KeyState state = KeyState::Idle;
  std::optional<PressFeedback> feedback;  // only on a pressed character key
  std::optional<Finger> finger;           // whose colour the key takes
  bool operator==(const KeyLook&) const = default;
};

// How one key is drawn. The lower cell of a tall Enter looks as Enter does, so the key
// lights as a whole.
KeyLook keyLook(const QString& code, bool modifier, const KeyHighlight& highlight);

}  // namespace keystrel::keyboard
