#pragma once

#include <QString>
#include <QStringList>

#include "keyboard/finger.h"
#include "keyboard/keyboard_layout.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::keyboard {

// The characters a finger types unshifted on the layout, in the order of its keys.
QStringList fingerCharacters(Finger finger, const KeyboardLayout& layout);

// The character of the key the finger rests on: its key on the home row, the one with the
// bump if it has several; " " for the thumb.
QString homeCharacter(Finger finger, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
