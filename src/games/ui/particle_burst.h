#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QObject>

#include "games/particle_burst.h"

class QPainter;
class QRectF;

namespace keystrel::shell::ui {
class Motion;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// A burst to show: a new id starts a new one. The centre is given as fractions of the play
// area's width and height.
struct GameBurst {
  int id = 0;
  double x = 0.5;
  double y = 0.5;
  int count = 6;
  QColor colour;
};

// Round particles flying out of a catch, fading and shrinking as they go. Play areas paint it
// over their target and repaint on `changed` while it runs. Nothing under reduced motion.
class ParticleBurst : public QObject {
  Q_OBJECT

 public:
  explicit ParticleBurst(shell::ui::Motion& motion, QObject* parent = nullptr);

  // The same id again leaves the running burst alone.
  void setBurst(const std::optional<GameBurst>& burst);
  bool isRunning() const;
  void paint(QPainter& painter, const QRectF& area) const;

 Q_SIGNALS:
  void changed();

 private:
  shell::ui::Motion& m_motion;
  shell::ui::Tween* m_time;  // seconds since the burst began
  std::optional<GameBurst> m_burst;
  std::vector<BurstParticle> m_particles;
};

}  // namespace keystrel::games::ui
