#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "keyboard/finger.h"

namespace keystrel::keyboard {

// The finger of each key is the same on every layout. A finger's character keys come in a
// fixed order: the order its characters are listed in, the first being the fallback home key.
const QStringList& fingerCodes(Finger finger);

// The finger of a character key or of a modifier that has one; none for ContextMenu,
// EnterLower and unknown codes.
std::optional<Finger> fingerForCode(const QString& code);

// The code itself when it is one of the twelve modifiers that have a finger.
std::optional<QString> modifierCode(const QString& code);

}  // namespace keystrel::keyboard
