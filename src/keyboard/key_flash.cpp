/*
 * Keeps one pressed key lit until its timer runs out, with at most one timer pending.
 */
#include "keyboard/key_flash.h"

namespace keystrel::keyboard {

KeyFlash::KeyFlash(core::Timers& timers, std::function<void()> onCleared, qint64 durationMs)
    : m_timers(timers), m_onCleared(std::move(onCleared)), m_durationMs(durationMs) {}

KeyFlash::~KeyFlash() {
  // The timer's callback captures this object, so it must not stay pending after it.
  cancelTimer();
}

void KeyFlash::flash(const QString& code, std::optional<PressFeedback> feedback) {
  cancelTimer();
  m_code = code;
  m_feedback = feedback;
  m_timer = m_timers.start(m_durationMs, [this] {
    // This timer has already fired, so its id is dropped before clear() could cancel it.
    m_timer.reset();
    clear();
    // Runs last, so the callback already finds no pressed key.
    if (m_onCleared) m_onCleared();
  });
}

void KeyFlash::clear() {
  cancelTimer();
  m_code.reset();
  m_feedback.reset();
}

void KeyFlash::cancelTimer() {
  if (m_timer) m_timers.cancel(*m_timer);
  m_timer.reset();
}

}  // namespace keystrel::keyboard
