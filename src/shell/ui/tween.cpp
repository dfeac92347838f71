#include "shell/ui/tween.h"

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {

Tween::Tween(Motion& motion, double durationMs, CubicBezier easing, QObject* parent)
    : QObject(parent), m_motion(motion), m_durationMs(durationMs), m_easing(easing) {}

Tween::~Tween() {
  m_motion.detach(this);
}

void Tween::animateTo(double target) {
  if (m_motion.reducedMotion() || m_durationMs <= 0) {
    jumpTo(target);
    return;
  }
  if (target == m_to && (m_running || target == m_value)) return;
  m_from = m_value;
  m_to = target;
  m_startMs = m_motion.nowMs();
  m_running = true;
  m_motion.attach(this);
}

void Tween::jumpTo(double value) {
  m_running = false;
  m_motion.detach(this);
  m_from = m_to = value;
  setValue(value);
}

void Tween::finish() {
  jumpTo(m_to);
}

void Tween::advance(qint64 nowMs) {
  const double progress = static_cast<double>(nowMs - m_startMs) / m_durationMs;
  if (progress >= 1.0) {
    finish();
    return;
  }
  setValue(m_from + (m_to - m_from) * m_easing(progress));
}

void Tween::setValue(double value) {
  if (value == m_value) return;
  m_value = value;
  Q_EMIT valueChanged(value);
}

}  // namespace keystrel::shell::ui
