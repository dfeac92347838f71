#pragma once

#include <QObject>

#include "shell/cubic_bezier.h"

namespace keystrel::shell::ui {

class Motion;

// A value that moves to a target over a fixed time along a timing curve.
class Tween : public QObject {
  Q_OBJECT

 public:
  Tween(Motion& motion, double durationMs, CubicBezier easing, QObject* parent = nullptr);
  ~Tween() override;

  double value() const { return m_value; }
  double target() const { return m_to; }
  bool isRunning() const { return m_running; }

  // Moves from the current value to `target`; at once under reduced motion.
  void animateTo(double target);
  // Sets the value with no movement.
  void jumpTo(double value);
  void finish();

 Q_SIGNALS:
  void valueChanged(double value);

 private:
  friend class Motion;
  void advance(qint64 nowMs);
  void setValue(double value);

  Motion& m_motion;
  double m_durationMs;
  CubicBezier m_easing;
  double m_value = 0;
  double m_from = 0;
  double m_to = 0;
  qint64 m_startMs = 0;
  bool m_running = false;
};

}  // namespace keystrel::shell::ui
