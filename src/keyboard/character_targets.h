#pragma once

#include <optional>

#include <QString>

#include "keyboard/key_target.h"
#include "keyboard/keyboard_layout.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::keyboard {

// The key, finger and modifiers that type a character (normalised first, so a curly
// apostrophe is found on the apostrophe key); none when the layout cannot type it.
std::optional<KeyTarget> targetForCharacter(const QString& character, const KeyboardLayout& layout);

// True when every character of the text, normalised, can be typed; true for an empty text.
bool canTypeAll(const QString& text, const KeyboardLayout& layout);

// A text written for a US keyboard as the same physical keys type it on the layout, so that
// a drill keeps its fingering. Characters the US keyboard cannot type are kept; characters
// whose key is missing or dead on the layout are dropped.
QString translateFromUs(const QString& text, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
