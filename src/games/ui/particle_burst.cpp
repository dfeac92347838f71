/*
 * Plays one burst at a time from a clock that counts seconds. setBurst makes the particles and
 * restarts the clock; paint works out each particle's place, size and opacity from the clock
 * alone, so nothing is stored between frames.
 */
#include "games/ui/particle_burst.h"

#include <algorithm>

#include <QPainter>

#include "shell/cubic_bezier.h"
#include "shell/ui/motion.h"
#include "shell/ui/tween.h"

namespace keystrel::games::ui {
namespace {

// Keeps the clock's value equal to the elapsed seconds; the easing comes later, per particle,
// through kFlight.
constexpr shell::CubicBezier kLinear{0, 0, 1, 1};
constexpr shell::CubicBezier kFlight{0.2, 0.8, 0.3, 1};
// The last particle may start 0.05 s late.
constexpr double kLongestSeconds = kBurstSeconds + 0.05;

}  // namespace

ParticleBurst::ParticleBurst(shell::ui::Motion& motion, QObject* parent)
    : QObject(parent)
    , m_motion(motion)
    , m_time(new shell::ui::Tween(motion, kLongestSeconds * 1000, kLinear, this)) {
  m_time->jumpTo(kLongestSeconds);
  connect(m_time, &shell::ui::Tween::valueChanged, this, &ParticleBurst::changed);
}

void ParticleBurst::setBurst(const std::optional<GameBurst>& burst) {
  // Only the id counts: a new colour or position under the same id is ignored.
  if (burst && m_burst && burst->id == m_burst->id) return;
  m_burst = burst;
  if (!burst) {
    m_time->jumpTo(kLongestSeconds);
    m_particles.clear();
    Q_EMIT changed();
    return;
  }
  m_particles = burstParticles(burst->id, burst->count);
  // The last burst may have left the clock at its end, so it has to go back to 0 before it can run
  // again.
  m_time->jumpTo(0);
  m_time->animateTo(kLongestSeconds);
  Q_EMIT changed();
}

bool ParticleBurst::isRunning() const {
  return m_burst && m_time->isRunning();
}

void ParticleBurst::paint(QPainter& painter, const QRectF& area) const {
  if (!isRunning() || m_motion.reducedMotion()) return;
  const QPointF centre(area.left() + m_burst->x * area.width(),
                       area.top() + m_burst->y * area.height());
  const double now = m_time->value();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_burst->colour);
  const double opacity = painter.opacity();
  for (const BurstParticle& particle : m_particles) {
    // A particle delayed by 0.05 s waits at the centre, full size, until the clock passes 0.05.
    const double linear = std::clamp((now - particle.delaySeconds) / kBurstSeconds, 0.0, 1.0);
    const double p = kFlight(linear);
    if (p >= 1.0) continue;
    const double radius = particle.sizePx / 2 * (1 - (1 - kBurstEndScale) * p);
    painter.setOpacity(opacity * (1 - p));
    painter.drawEllipse(centre + QPointF(particle.endX * p, particle.endY * p), radius, radius);
  }
  painter.restore();
}

}  // namespace keystrel::games::ui
