#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>

namespace keystrel::shell::ui {

class Tween;

// The one animation driver: ticks at display rate only while a tween runs, and holds the
// reduced-motion switch that makes every tween finish at once.
class Motion : public QObject {
  Q_OBJECT

 public:
  explicit Motion(QObject* parent = nullptr);

  bool reducedMotion() const { return m_reducedMotion; }
  void setReducedMotion(bool reduced);
  qint64 nowMs() const { return m_clock.elapsed(); }

 Q_SIGNALS:
  void reducedMotionChanged(bool reduced);

 private:
  friend class Tween;
  void attach(Tween* tween);
  void detach(Tween* tween);
  void tick();

  bool m_reducedMotion = false;
  QElapsedTimer m_clock;
  QTimer m_frames;
  QVector<Tween*> m_running;
};

}  // namespace keystrel::shell::ui
