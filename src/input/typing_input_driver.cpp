/*
 * Turns key-downs and text insertions into calls of m_apply, with m_handled telling the second
 * path what the first has already applied.
 */
#include "input/typing_input_driver.h"

#include <utility>

#include "input/key_conversion.h"

namespace keystrel::input {

TypingInputDriver::TypingInputDriver(Apply apply, IsOver isOver)
    : m_apply(std::move(apply)), m_isOver(std::move(isOver)) {}

bool TypingInputDriver::keyDown(const KeyEvent& event) {
  // Cleared before either early return, so a mark left by an earlier key cannot swallow text this
  // key inserts.
  m_handled = false;
  if (m_isOver()) return false;
  const std::optional<TypingAction> action = keyToAction(event);
  if (!action) return false;
  m_handled = true;
  m_apply(*action);
  return true;
}

void TypingInputDriver::beforeInput(const QString& inputType, const QString& data) {
  if (m_handled) {
    m_handled = false;
    return;
  }
  for (const TypingAction& action : inputToActions(inputType, data))
    m_apply(action);
}

void TypingInputDriver::keyUp() {
  m_handled = false;
}

}  // namespace keystrel::input
