#pragma once

#include <optional>

#include <QString>

#include "keyboard/key_target.h"
#include "keyboard/keyboard_layout.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::keyboard {

// How a modifier is named on screen: "Caps Lock", "Shift", "Ctrl", "Cmd", "AltGr" for the
// right Alt on a layout with AltGr characters, and "Alt" for any other code.
QString modifierName(const QString& code, const KeyboardLayout& layout);

// The target of a modifier that has a finger, named by modifierName; none otherwise.
std::optional<KeyTarget> modifierTarget(const QString& code, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
