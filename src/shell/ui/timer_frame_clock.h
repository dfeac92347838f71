#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "shell/ui/frame_clock.h"

namespace keystrel::shell::ui {

// Frames from a precise timer, which keeps repeating while the same delay is asked for again,
// so a running tween ticks at a steady display rate.
class TimerFrameClock final : public FrameClock {
 public:
  TimerFrameClock();

  qint64 nowMs() const override { return m_elapsed.elapsed(); }
  void requestFrame(qint64 delayMs) override;
  void cancelFrame() override { m_timer.stop(); }

 private:
  QElapsedTimer m_elapsed;
  QTimer m_timer;
};

}  // namespace keystrel::shell::ui
