#pragma once

#include "shell/ui/frame_clock.h"

namespace keystrel::testing {

// A frame clock that moves only when a test says so.
class ManualFrameClock final : public shell::ui::FrameClock {
 public:
  qint64 nowMs() const override { return m_now; }
  void requestFrame(qint64 delayMs) override {
    m_frameRequested = true;
    m_requestedDelayMs = delayMs;
  }
  void cancelFrame() override { m_frameRequested = false; }

  bool frameRequested() const { return m_frameRequested; }
  qint64 requestedDelayMs() const { return m_requestedDelayMs; }
  // Moves time on by `ms`, then runs one frame if one was asked for.
  void tick(qint64 ms) {
    m_now += ms;
    if (!m_frameRequested) return;
    m_frameRequested = false;
    runFrame();
  }

 private:
  qint64 m_now = 0;
  bool m_frameRequested = false;
  qint64 m_requestedDelayMs = 0;
};

}  // namespace keystrel::testing
