#pragma once

#include <functional>

#include "input/key_event.h"
#include "input/typing_action.h"

namespace keystrel::input {

// Joins the key-down path and the text-insertion path of the hidden input so that every
// keystroke is applied exactly once: a key-down that gave an action marks itself handled,
// and the insertion that follows it is then swallowed. Text no key-down reported as one
// character (dead-key compositions, input methods) arrives through the insertion path.
class TypingInputDriver {
 public:
  using Apply = std::function<void(const TypingAction&)>;
  using IsOver = std::function<bool()>;

  TypingInputDriver(Apply apply, IsOver isOver);

  // Returns true when the platform's own handling of the key must be suppressed.
  bool keyDown(const KeyEvent& event);
  // Insertion into the hidden input is always suppressed; this only decides what to apply.
  void beforeInput(const QString& inputType, const QString& data);
  void keyUp();

 private:
  Apply m_apply;
  IsOver m_isOver;
  bool m_handled = false;
};

}  // namespace keystrel::input
