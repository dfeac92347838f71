#pragma once

#include <optional>

#include <QWidget>

#include "input/key_event.h"
#include "platform/key_events.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::input {
class TypingInputDriver;
}

namespace keystrel::input::ui {

// The invisible input laid over the passage. It takes the focus and hands every key-down,
// text insertion and key-up to the session's driver; it never holds any text itself.
class TypingInput : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit TypingInput(QWidget* parent = nullptr);

  void setDriver(input::TypingInputDriver* driver) { m_driver = driver; }
  void setCaretRect(const QRect& rect) { m_caretRect = rect; }
  // Types a key that came to the window while the input was away; true when taken.
  bool typeKey(const input::KeyEvent& key);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Screen readers meet it as an editable text field, as it behaves like one.
  QAccessible::Role accessibleRole() const override { return QAccessible::EditableText; }

 Q_SIGNALS:
  void focusChanged(bool focused);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool deliver(const input::KeyEvent& key, const std::optional<platform::TextInput>& text);

  input::TypingInputDriver* m_driver = nullptr;
  QRect m_caretRect;
  bool m_composing = false;
};

}  // namespace keystrel::input::ui
