/*
 * Takes keyboard and input method events for the typing test and passes them to the driver,
 * keeping no text of its own. A key press can reach the driver twice, as a key and as the text it
 * produces, while composed text comes through inputMethodEvent(). That handler also keeps
 * m_composing, which later key presses pass along.
 */
#include "typing/ui/typing_input.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/key_events.h"
#include "typing/typing_input_driver.h"

namespace keystrel::typing::ui {

TypingInput::TypingInput(QWidget* parent) : QWidget(parent) {
  installAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Keeps Qt from merging fast key presses into one event, since each press has to reach the
  // driver.
  setAttribute(Qt::WA_KeyCompression, false);
  setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhNoTextHandles);
  setCursor(Qt::IBeamCursor);
  setAccessibleName(QStringLiteral("Typing test input"));
}

// Presents an empty text with the caret at 0, so an input method finds no earlier words to change.
// The caret rectangle tells it where to place its window.
QVariant TypingInput::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImCursorRectangle:
      return m_caretRect;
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
  if (!m_driver) {
    event->ignore();
    return;
  }
  // The driver hears of the key before the text that the key produces.
  const bool handled = m_driver->keyDown(platform::toKeyEvent(*event, m_composing));
  const std::optional<platform::TextInput> text = platform::textInputOf(*event);
  if (text) m_driver->beforeInput(text->inputType, text->data);
  // Shortcuts travel on to the window; everything typed stays here.
  if (handled || text) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TypingInput::keyReleaseEvent(QKeyEvent* event) {
  if (m_driver) m_driver->keyUp();
  event->ignore();
}

void TypingInput::inputMethodEvent(QInputMethodEvent* event) {
  // Composition lasts as long as there is preedit text, and is tracked even without a driver.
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

}  // namespace keystrel::typing::ui
