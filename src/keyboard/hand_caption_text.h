#pragma once

#include <optional>

#include <QString>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// The caption under the hands: the strong part names the finger and its key, the rest the
// keys held with it. With no finger only the invitation, in `rest`.
struct HandCaptionText {
  QString strong;
  QString rest;
  QString sentence() const;
};

struct HandCaptionInputs {
  std::optional<Finger> finger;
  std::optional<Finger> shiftFinger;
  bool altGr = false;
  std::optional<QString> key;  // the target key's character
};

// Keys are named as the layout labels them, so the Turkish dotted i reads "İ".
HandCaptionText handCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
