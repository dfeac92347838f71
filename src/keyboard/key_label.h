#pragma once

#include <QString>

#include "keyboard/keyboard_layout.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::keyboard {

// How a character is named on screen: "Space", "Backtick", "Backslash" and "Apostrophe"
// for characters that are hard to see, otherwise the capital as printed on the key where
// there is a single one ("é" is "É", "ß" stays "ß"). On the Turkish layout the dotted "i"
// is "İ". Longer strings, such as modifier names, pass through.
QString keyLabel(const QString& character, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
