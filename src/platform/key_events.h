#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

#include "input/key_event.h"

class QKeyEvent;
class QInputMethodEvent;

namespace keystrel::platform {

// Text the hidden input is about to receive.
struct TextInput {
  QString inputType;  // "insertText" or "deleteContentBackward"
  QString data;

  bool operator==(const TextInput&) const = default;
};

// Where key events come from. Only Windows reports AltGr as Ctrl+Alt; on X11 and Wayland
// AltGr never carries Ctrl or Alt, so there Ctrl+Alt is a real shortcut.
enum class KeySystem { Windows, Unix };

#if defined(Q_OS_WIN)
inline constexpr KeySystem kThisKeySystem = KeySystem::Windows;
#else
inline constexpr KeySystem kThisKeySystem = KeySystem::Unix;
#endif

input::KeyEvent toKeyEvent(const QKeyEvent& event, bool composing = false,
                           KeySystem system = kThisKeySystem);

// The text a key press would insert into an input: printable text of a key that is not a
// shortcut. None for control characters, shortcuts and keys without text.
std::optional<TextInput> textInputOf(const QKeyEvent& event, KeySystem system = kThisKeySystem);

// Committed input-method or dead-key text; none while a composition is still open.
std::optional<TextInput> textInputOf(const QInputMethodEvent& event);

// The W3C code name of a physical key from the system's scan code, for the keys whose side
// matters (Shift, Control, Alt, Meta and a few others); empty when unknown.
QString physicalCodeOf(quint32 nativeScanCode);

}  // namespace keystrel::platform
