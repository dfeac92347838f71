#pragma once

#include "shell/cubic_bezier.h"
#include "shell/ui/animation.h"

namespace keystrel::shell::ui {

// A value that moves to a target over a fixed time along a timing curve.
class Tween : public Animation {
  Q_OBJECT

 public:
  Tween(Motion& motion, double durationMs, CubicBezier easing, QObject* parent = nullptr);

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
  void advance(qint64 nowMs) override;
  qint64 nextFrameInMs(qint64 nowMs) const override;
  void settle() override { finish(); }
  void setValue(double value);

  double m_durationMs;
  CubicBezier m_easing;
  double m_value = 0;
  double m_from = 0;
  double m_to = 0;
  qint64 m_startMs = 0;
  bool m_running = false;
};

}  // namespace keystrel::shell::ui
