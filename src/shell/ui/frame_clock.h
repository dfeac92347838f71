#pragma once

#include <functional>
#include <utility>

#include "core/clock.h"

namespace keystrel::shell::ui {

// The time and the frames that drive Motion: the real one follows the display, a test steps a
// manual one.
class FrameClock : public core::Clock {
 public:
  // Runs the frame handler once, at most `delayMs` from now; a new request replaces the last.
  virtual void requestFrame(qint64 delayMs) = 0;
  virtual void cancelFrame() = 0;

  void setFrameHandler(std::function<void()> handler) { m_handler = std::move(handler); }

 protected:
  void runFrame() {
    if (m_handler) m_handler();
  }

 private:
  std::function<void()> m_handler;
};

}  // namespace keystrel::shell::ui
