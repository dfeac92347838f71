/*
 * Turns Qt key and input-method events into calls on the session's driver, and focus changes into
 * a signal. A key press here and a key handed over from the window both end in deliver, which
 * reports the key-down first and the text it inserts second. Text from an input method goes
 * straight to the driver without a key-down. The composing flag is set by input-method events and
 * read when the next key press is converted. Without a driver, keys are refused.
 */
#include "input/ui/typing_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "input/key_conversion.h"
#include "input/typing_input_driver.h"
#include "input/window_key_rules.h"
#include "platform/key_events.h"

namespace keystrel::input::ui {

TypingInput::TypingInput(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt may otherwise merge fast key presses into one event with several characters, and the driver
  // would get one key-down for them all.
  setAttribute(Qt::WA_KeyCompression, false);
  setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhNoTextHandles);
  setCursor(Qt::IBeamCursor);
  setAccessibleName(QStringLiteral("Typing test input"));
}

QVariant TypingInput::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImCursorRectangle:
      return m_caretRect;
    // The widget holds no text, so the empty text here and the position 0 below agree with each
    // other.
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
      return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
      return 0;
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void TypingInput::keyPressEvent(QKeyEvent* event) {
  // Shortcuts travel on to the window; everything typed stays here.
  if (deliver(platform::toKeyEvent(*event, m_composing), platform::textInputOf(*event))) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TypingInput::typeKey(const input::KeyEvent& key) {
  // Such a key inserts just the character it names.
  std::optional<platform::TextInput> text;
  // The key "a" comes with the text "a"; for "Enter" or a shortcut the text stays empty and the
  // driver gets the key-down alone.
  if (input::typesOneCharacter(key)) text = platform::TextInput{input::kInsertText, key.key};
  return deliver(key, text);
}

bool TypingInput::deliver(const input::KeyEvent& key,
                          const std::optional<platform::TextInput>& text) {
  if (!m_driver) return false;
  const bool handled = m_driver->keyDown(key);
  if (text) m_driver->beforeInput(text->inputType, text->data);
  // Inserted text counts as taken even if the driver left the key-down unhandled, so a typed
  // character doesn't travel on to the window.
  return handled || text;
}

void TypingInput::keyReleaseEvent(QKeyEvent* event) {
  if (m_driver) m_driver->keyUp();
  // Ignoring the event lets the parent widgets see the release as well.
  event->ignore();
}

void TypingInput::inputMethodEvent(QInputMethodEvent* event) {
  // An empty preedit string means that nothing is being composed any more, so the next key press
  // is converted as an ordinary one.
  m_composing = !event->preeditString().isEmpty();
  if (m_driver) {
    if (const std::optional<platform::TextInput> text = platform::textInputOf(*event)) {
      m_driver->beforeInput(text->inputType, text->data);
    }
  }
  event->accept();
}

void TypingInput::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  event->accept();
}

void TypingInput::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Q_EMIT focusChanged(true);
}

void TypingInput::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  Q_EMIT focusChanged(false);
}

}  // namespace keystrel::input::ui
