/*
 * Moves a value by a damped spring computed from where the movement began, not from the previous
 * frame, so late frames do not add up to an error. advance() samples the curve until it is at
 * rest, and each way of ending a movement goes through jumpTo().
 */
#include "shell/ui/spring.h"

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

Spring::Spring(Motion& motion, SpringShape shape, double precision, QObject* parent)
    : Animation(motion, parent), m_shape(shape), m_precision(precision) {}

void Spring::animateTo(double target) {
  if (motion().reducedMotion()) {
    jumpTo(target);
    return;
  }
  if (target == m_target && (m_running || target == m_value)) return;
  const qint64 now = motion().nowMs();
  // Read before the start, target and time below are replaced, since pointAt() works from them.
  // Caught at 4 and sent to 20, the new offset is 4 - 20 = -16, with the speed kept.
  const double velocity = m_running ? pointAt(now).velocity : 0.0;
  m_start = {m_value - target, velocity};
  m_target = target;
  m_startMs = now;
  m_running = true;
  run();
}

void Spring::jumpTo(double value) {
  m_running = false;
  halt();
  m_target = value;
  m_start = {};
  // Comes last, so a slot that starts a new movement finds the old one fully ended.
  setValue(value);
}

void Spring::animateFrom(double from, double target) {
  jumpTo(from);
  animateTo(target);
}

void Spring::finish() {
  jumpTo(m_target);
}

SpringPoint Spring::pointAt(qint64 nowMs) const {
  return springPointAfter(m_shape, m_start, static_cast<double>(nowMs - m_startMs) / 1000.0);
}

void Spring::advance(qint64 nowMs) {
  const SpringPoint point = pointAt(nowMs);
  if (springAtRest(point, m_precision)) {
    finish();
    return;
  }
  setValue(m_target + point.offset);
}

qint64 Spring::nextFrameInMs(qint64) const {
  return Motion::kFrameMs;
}

void Spring::setValue(double value) {
  if (value == m_value) return;
  m_value = value;
  Q_EMIT valueChanged(value);
}

}  // namespace keystrel::shell::ui
