#pragma once

#include <optional>

#include <QString>

#include "input/key_event.h"
#include "keyboard/key_target.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::keyboard {

// What the finger guide has chosen: a character, and the key it was chosen on when it came
// from a key, so that a dead key still selects its own key.
struct GuideSelection {
  QString character;
  std::optional<QString> code;
  bool operator==(const GuideSelection&) const = default;
};

// The chosen key while it still types the character on the layout, otherwise wherever the
// layout types the character; none when it cannot.
std::optional<KeyTarget> guideTarget(const GuideSelection& selection, const KeyboardLayout& layout);

// The target a window key-down selects, or none when the key is left to the window:
// shortcuts, named keys and characters the layout cannot type.
std::optional<KeyTarget> guideKeyPress(const input::KeyEvent& event, const KeyboardLayout& layout);

// A finger's key as the full chart prints it: the capital where the key has one, so the
// Turkish dotted i is "İ" and "ß" is "SS", but a sign that would turn into another script's
// letter keeps its own face ("µ").
QString chartLabel(const QString& character, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
