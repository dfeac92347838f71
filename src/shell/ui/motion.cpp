#include "shell/ui/motion.h"

#include "shell/ui/tween.h"

namespace keystrel::shell::ui {

Motion::Motion(QObject* parent) : QObject(parent) {
  m_clock.start();
  m_frames.setTimerType(Qt::PreciseTimer);
  m_frames.setInterval(16);
  connect(&m_frames, &QTimer::timeout, this, &Motion::tick);
}

void Motion::setReducedMotion(bool reduced) {
  if (reduced == m_reducedMotion) return;
  m_reducedMotion = reduced;
  if (reduced) {
    const QVector<Tween*> running = m_running;
    for (Tween* tween : running)
      tween->finish();
  }
  Q_EMIT reducedMotionChanged(reduced);
}

void Motion::attach(Tween* tween) {
  if (!m_running.contains(tween)) m_running.append(tween);
  if (!m_frames.isActive()) m_frames.start();
}

void Motion::detach(Tween* tween) {
  m_running.removeOne(tween);
  if (m_running.isEmpty()) m_frames.stop();
}

void Motion::tick() {
  const qint64 now = nowMs();
  const QVector<Tween*> running = m_running;
  for (Tween* tween : running)
    tween->advance(now);
}

}  // namespace keystrel::shell::ui
