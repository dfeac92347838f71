#include "shell/ui/timer_frame_clock.h"

#include <algorithm>

namespace keystrel::shell::ui {

TimerFrameClock::TimerFrameClock() {
  m_elapsed.start();
  m_timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { runFrame(); });
}

void TimerFrameClock::requestFrame(qint64 delayMs) {
  const int delay = static_cast<int>(std::clamp<qint64>(delayMs, 0, 24 * 60 * 60 * 1000));
  // A timer already repeating at this delay fires within it; restarting would only add work to
  // every keystroke that restarts the caret's blink.
  if (m_timer.isActive() && m_timer.interval() == delay) return;
  m_timer.start(delay);
}

}  // namespace keystrel::shell::ui
