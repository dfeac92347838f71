#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "keyboard/keyboard_layout.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::keyboard {

// All keys, row by row, left to right.
QList<KeyDefinition> layoutKeys(const KeyboardLayout& layout);

// The key with that code, or null when the layout has none.
const KeyDefinition* findKey(const QString& code, const KeyboardLayout& layout);

// True when some key types a character with AltGr.
bool hasAltGrCharacters(const KeyboardLayout& layout);

// The codes of the character keys (not modifiers, not the space bar), in row order, that
// have no key of the same code on the default layout or type other characters there
// unshifted or with Shift. AltGr characters are not compared.
QStringList codesDifferingFromUs(const KeyboardLayout& layout);

// The unshifted character of a key that types one by itself (not dead); none otherwise.
std::optional<QString> baseCharacter(const QString& code, const KeyboardLayout& layout);

// The base character of each code, in order, leaving out codes without one and repeats.
QStringList baseCharacters(const QStringList& codes, const KeyboardLayout& layout);

}  // namespace keystrel::keyboard
