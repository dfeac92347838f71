/*
 * Moves a value along an easing curve, working out each frame from the start value and the elapsed
 * time. Reduced motion, finish() and the last frame all end in jumpTo().
 */
#include "shell/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

Tween::Tween(Motion& motion, double durationMs, CubicBezier easing, QObject* parent)
    : Animation(motion, parent), m_durationMs(durationMs), m_easing(easing) {}

void Tween::animateTo(double target) {
  // A duration of zero must not reach advance(), which divides by it.
  if (motion().reducedMotion() || m_durationMs <= 0) {
    jumpTo(target);
    return;
  }
  // Asking again for the same target must not restart the clock and prolong the movement.
  if (target == m_to && (m_running || target == m_value)) return;
  m_from = m_value;
  m_to = target;
  m_startMs = motion().nowMs();
  m_running = true;
  run();
}

void Tween::jumpTo(double value) {
  m_running = false;
  halt();
  m_from = m_to = value;
  setValue(value);
}

void Tween::finish() {
  jumpTo(m_to);
}

void Tween::advance(qint64 nowMs) {
  const double progress = static_cast<double>(nowMs - m_startMs) / m_durationMs;
  // A frame at 210 of 200 ms gives 1.05; finishing lands exactly on the target.
  if (progress >= 1.0) {
    finish();
    return;
  }
  setValue(m_from + (m_to - m_from) * m_easing(progress));
}

qint64 Tween::nextFrameInMs(qint64) const {
  return Motion::kFrameMs;
}

void Tween::setValue(double value) {
  if (value == m_value) return;
  m_value = value;
  Q_EMIT valueChanged(value);
}

}  // namespace keystrel::shell::ui
