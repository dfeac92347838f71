/*
 * Starts and stops an Animation from two conditions, being wanted and motion being allowed;
 * `update` acts only when their combined outcome changes.
 */
#include "shell/ui/frame_loop.h"

#include <utility>

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

FrameLoop::FrameLoop(Motion& motion, std::function<void(qint64)> onFrame, QObject* parent)
    : Animation(motion, parent), m_onFrame(std::move(onFrame)) {
  connect(&motion, &Motion::reducedMotionChanged, this, [this] { update(); });
}

void FrameLoop::setWanted(bool wanted) {
  m_wanted = wanted;
  update();
}

void FrameLoop::update() {
  const bool run = m_wanted && !motion().reducedMotion();
  if (run == m_running) return;
  m_running = run;
  if (run)
    this->run();
  else
    halt();
}

void FrameLoop::advance(qint64 nowMs) {
  if (m_onFrame) m_onFrame(nowMs);
}

qint64 FrameLoop::nextFrameInMs(qint64) const {
  return Motion::kFrameMs;
}

void FrameLoop::settle() {
  // `m_wanted` stays as it was, so a later `update` sees a difference and can start the loop
  // again.
  m_running = false;
  halt();
}

}  // namespace keystrel::shell::ui
