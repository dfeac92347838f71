#pragma once

#include "shell/spring_curve.h"
#include "shell/ui/animation.h"

namespace keystrel::shell::ui {

// A value pulled to its target by a damped spring: it overshoots and settles as the shape
// says, and a new target mid-way keeps the speed it had.
class Spring : public Animation {
  Q_OBJECT

 public:
  // `precision` is how near the target counts as there, in the value's own units.
  Spring(Motion& motion, SpringShape shape, double precision = 0.001, QObject* parent = nullptr);

  double value() const { return m_value; }
  double target() const { return m_target; }
  bool isRunning() const { return m_running; }

  // Springs from the current value and speed to `target`; at once under reduced motion.
  void animateTo(double target);
  // Sets the value with no movement and no speed.
  void jumpTo(double value);
  // Puts the value at `from` and springs to `target` (a pop-in).
  void animateFrom(double from, double target);
  void finish();

 Q_SIGNALS:
  void valueChanged(double value);

 private:
  void advance(qint64 nowMs) override;
  qint64 nextFrameInMs(qint64 nowMs) const override;
  void settle() override { finish(); }
  SpringPoint pointAt(qint64 nowMs) const;
  void setValue(double value);

  SpringShape m_shape;
  double m_precision;
  double m_value = 0;
  double m_target = 0;
  SpringPoint m_start;  // relative to the target, when the current movement began
  qint64 m_startMs = 0;
  bool m_running = false;
};

}  // namespace keystrel::shell::ui
