#pragma once

#include <optional>

#include <QString>

#include "typing/key_event.h"

class QKeyEvent;
class QInputMethodEvent;

namespace keystrel::platform {

// Text the hidden input is about to receive.
struct TextInput {
  QString inputType;  // "insertText" or "deleteContentBackward"
  QString data;

  bool operator==(const TextInput&) const = default;
};

typing::KeyEvent toKeyEvent(const QKeyEvent& event, bool composing = false);

// The text a key press would insert into an input: printable text of a key that is not a
// shortcut. None for control characters, shortcuts and keys without text.
std::optional<TextInput> textInputOf(const QKeyEvent& event);

// Committed input-method or dead-key text; none while a composition is still open.
std::optional<TextInput> textInputOf(const QInputMethodEvent& event);

// The W3C code name of a physical key from the system's scan code, for the keys whose side
// matters (Shift, Control, Alt, Meta and a few others); empty when unknown.
QString physicalCodeOf(quint32 nativeScanCode);

}  // namespace keystrel::platform
