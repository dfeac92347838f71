#pragma once

#include <optional>

#include <QString>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"

namespace keystrel::progress {

// How a recorded key reads on screen: its label on the current layout, and a wrong Shift or
// AltGr state (`case`) as "Shift".
QString keyDisplayLabel(const QString& key, const keyboard::KeyboardLayout& layout);

// A finger's name, or "Unknown" for a key the current layout lacks.
QString fingerNameOrUnknown(const std::optional<keyboard::Finger>& finger);

}  // namespace keystrel::progress
