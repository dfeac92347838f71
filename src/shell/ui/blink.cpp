/*
 * Derives shown or hidden from the time since start(), modulo the cycle, and signals only real
 * changes. The wish to blink is kept apart from running, so a blink settled by reduced motion can
 * resume later.
 */
#include "shell/ui/blink.h"

#include <algorithm>

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

// A cycle of at least 1 ms keeps the modulo in phase() from dividing by zero.
Blink::Blink(Motion& motion, qint64 shownMs, qint64 cycleMs, QObject* parent)
    : Animation(motion, parent), m_shownMs(shownMs), m_cycleMs(std::max<qint64>(1, cycleMs)) {
  connect(&motion, &Motion::reducedMotionChanged, this, [this](bool reduced) {
    if (!reduced && m_wanted) start();
  });
}

void Blink::start() {
  m_wanted = true;
  m_startMs = motion().nowMs();
  setShown(true);
  if (motion().reducedMotion()) {
    halt();
  } else {
    run();
  }
}

void Blink::stop() {
  m_wanted = false;
  halt();
  setShown(true);
}

// Leaves m_wanted alone, unlike stop(), so the blink starts again once motion is allowed.
void Blink::settle() {
  halt();
  setShown(true);
}

qint64 Blink::phase(qint64 nowMs) const {
  return (nowMs - m_startMs) % m_cycleMs;
}

void Blink::advance(qint64 nowMs) {
  setShown(phase(nowMs) < m_shownMs);
}

qint64 Blink::nextFrameInMs(qint64 nowMs) const {
  const qint64 at = phase(nowMs);
  // Waits for the next switch: with 500 ms shown of 1000, phase 200 gives 300 and phase 700 also
  // gives 300.
  return at < m_shownMs ? m_shownMs - at : m_cycleMs - at;
}

void Blink::setShown(bool shown) {
  if (shown == m_shown) return;
  m_shown = shown;
  Q_EMIT shownChanged(shown);
}

}  // namespace keystrel::shell::ui
