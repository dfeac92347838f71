#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "input/key_event.h"
#include "input/typing_action.h"

namespace keystrel::input {

// True when the key press is a shortcut for the system or the program, not typing.
bool isShortcut(const KeyEvent& event);

// The typing action of a key-down, or none (shortcuts, Tab, modifiers, dead keys, arrows ...).
std::optional<TypingAction> keyToAction(const KeyEvent& event);

inline const QString kDeleteContentBackward = QStringLiteral("deleteContentBackward");
inline const QString kInsertText = QStringLiteral("insertText");

// The actions of text about to be inserted: one backspace for "deleteContentBackward",
// otherwise one character action per code point of the data.
QList<TypingAction> inputToActions(const QString& inputType, const QString& data);

}  // namespace keystrel::input
