#pragma once

#include <QList>
#include <QtGlobal>

#include "shell/cubic_bezier.h"
#include "shell/spring_curve.h"

namespace keystrel::shell {

// A number that a drawing moves by spring, by timed curve or through keyframes, asked for at
// any moment of the caller's clock (milliseconds). Each movement starts from where the last
// one was at that moment, so a spring picks up the speed it interrupts.
class MovingValue {
 public:
  explicit MovingValue(double value = 0) : m_to(value) {}

  void jumpTo(double value);
  void springTo(double target, const SpringShape& shape, qint64 nowMs);
  void tweenTo(double target, double durationMs, CubicBezier easing, qint64 nowMs);
  // Jumps to the first value, then passes each of the others at its share of the time
  // (`times` from 0 to 1, one per value; evenly spread when empty), easing in and out.
  void keyframes(QList<double> values, double durationMs, qint64 nowMs, QList<double> times = {});

  double valueAt(qint64 nowMs) const;
  double velocityAt(qint64 nowMs) const;  // units per second
  // Where it comes to rest.
  double target() const { return m_to; }
  bool isMovingAt(qint64 nowMs) const;

 private:
  enum class Kind { Still, Spring, Tween, Keyframes };
  double elapsedSeconds(qint64 nowMs) const;
  SpringPoint springAt(qint64 nowMs) const;

  Kind m_kind = Kind::Still;
  qint64 m_startMs = 0;
  double m_to = 0;
  SpringShape m_shape;
  SpringPoint m_springStart;  // from the target
  double m_from = 0;
  double m_durationMs = 0;
  CubicBezier m_easing;
  QList<double> m_values;
  QList<double> m_times;
};

}  // namespace keystrel::shell
