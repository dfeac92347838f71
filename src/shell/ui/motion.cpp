/*
 * Steps all running animations from one frame clock. Attaching and detaching keep the list of
 * runners, each frame advances them to the same moment, and scheduleFrame then asks for the next
 * frame or cancels it when the list is empty. While the list is walked its entries keep their
 * positions, and rescheduling waits for the outermost walk to end.
 */
#include "shell/ui/motion.h"

#include <algorithm>
#include <limits>

#include "shell/ui/animation.h"
#include "shell/ui/timer_frame_clock.h"

namespace keystrel::shell::ui {

Motion::Motion(QObject* parent)
    : QObject(parent), m_ownedClock(std::make_unique<TimerFrameClock>()), m_clock(*m_ownedClock) {
  m_clock.setFrameHandler([this] { frame(); });
}

Motion::Motion(FrameClock& clock, QObject* parent) : QObject(parent), m_clock(clock) {
  m_clock.setFrameHandler([this] { frame(); });
}

// The handler captures this object, and a clock passed in lives on, so both the pending frame and
// the handler have to go.
Motion::~Motion() {
  m_clock.cancelFrame();
  m_clock.setFrameHandler(nullptr);
}

void Motion::setReducedMotion(bool reduced) {
  if (reduced == m_reducedMotion) return;
  m_reducedMotion = reduced;
  if (reduced) forEachRunning([](Animation& animation) { animation.settle(); });
  Q_EMIT reducedMotionChanged(reduced);
}

void Motion::attach(Animation* animation) {
  if (std::find(m_running.begin(), m_running.end(), animation) == m_running.end())
    m_running.push_back(animation);
  if (!m_stepping) scheduleFrame();
}

void Motion::detach(Animation* animation) {
  const auto found = std::find(m_running.begin(), m_running.end(), animation);
  if (found == m_running.end()) return;
  if (m_stepping) {
    *found = nullptr;
    return;
  }
  m_running.erase(found);
  scheduleFrame();
}

template <typename Step>
void Motion::forEachRunning(Step step) {
  const bool nested = m_stepping;
  m_stepping = true;
  // A step may attach an animation and make the vector reallocate, so entries are reached by
  // index, up to the count at the start.
  const std::size_t count = m_running.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Animation* animation = m_running[i]) step(*animation);
  }
  // A step can begin a walk of its own, for instance by turning reduced motion on. Only the
  // outermost walk removes the holes, because the outer index relies on the positions.
  m_stepping = nested;
  if (nested) return;
  std::erase(m_running, nullptr);
  scheduleFrame();
}

void Motion::frame() {
  const qint64 now = nowMs();
  forEachRunning([now](Animation& animation) { animation.advance(now); });
}

void Motion::scheduleFrame() {
  if (m_running.empty()) {
    m_clock.cancelFrame();
    return;
  }
  const qint64 now = nowMs();
  qint64 delay = std::numeric_limits<qint64>::max();
  for (const Animation* animation : m_running)
    delay = std::min(delay, animation->nextFrameInMs(now));
  // Frames keep one beat: what falls due between two frames shows on the later one. A frame
  // of its own for each animation's end would double the frames while keys come quickly.
  if (delay > 0 && delay < kFrameMs) delay = kFrameMs;
  // A wait of 5 ms has become 16 by now, while 0 and 40 pass unchanged.
  m_clock.requestFrame(delay);
}

}  // namespace keystrel::shell::ui
