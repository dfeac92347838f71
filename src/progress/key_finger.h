#pragma once

#include <optional>

#include <QString>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// The finger of the key that types the character on the layout; none when the layout has
// no such key (a key recorded on another layout, or `case`).
std::optional<keyboard::Finger> keyFinger(const QString& key,
                                          const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
