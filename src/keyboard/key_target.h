#pragma once

#include <optional>

#include <QString>

#include "keyboard/finger.h"

namespace keystrel::keyboard {

// How to type one character on a layout.
struct KeyTarget {
  QString code;
  QString key;  // the key's unshifted character; a modifier's display name for a modifier
  Finger finger = Finger::Thumb;
  bool shift = false;
  std::optional<Finger> shiftFinger;  // the finger that holds Shift, when shift is needed
  bool altGr = false;                 // held with the right thumb

  bool operator==(const KeyTarget&) const = default;
};

}  // namespace keystrel::keyboard
