/*
 * Works out an animated number for whatever time the caller asks about, from the start data of its
 * current movement; no timer runs here. Springs and timed curves sample the present state before
 * overwriting the fields it is computed from, which is what makes an interruption continuous.
 * Keyframes begin at their own first value instead.
 */
#include "shell/moving_value.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace keystrel::shell {
namespace {

// How near a spring must be to its end, in the value's own units, to count as resting.
constexpr double kSpringRest = 0.001;

}  // namespace

void MovingValue::jumpTo(double value) {
  m_kind = Kind::Still;
  m_to = value;
}

void MovingValue::springTo(double target, const SpringShape& shape, qint64 nowMs) {
  // Both readings must come before any field changes, since they depend on the old movement.
  // Interrupted at 40 on the way to a new target of 100, the spring starts at offset -60 with the
  // speed it had.
  const double from = valueAt(nowMs);
  const double velocity = velocityAt(nowMs);
  m_kind = Kind::Spring;
  m_startMs = nowMs;
  m_to = target;
  m_shape = shape;
  m_springStart = SpringPoint{from - target, velocity};
}

SpringPoint MovingValue::springAt(qint64 nowMs) const {
  const double seconds = elapsedSeconds(nowMs);
  return seconds <= 0 ? m_springStart : springPointAfter(m_shape, m_springStart, seconds);
}

void MovingValue::tweenTo(double target, double durationMs, CubicBezier easing, qint64 nowMs) {
  // valueAt divides by the duration, so zero or less becomes a jump.
  if (durationMs <= 0) {
    jumpTo(target);
    return;
  }
  m_from = valueAt(nowMs);
  m_kind = Kind::Tween;
  m_startMs = nowMs;
  m_to = target;
  m_durationMs = durationMs;
  m_easing = easing;
}

void MovingValue::keyframes(QList<double> values, double durationMs, qint64 nowMs,
                            QList<double> times) {
  // An empty list leaves the current movement running.
  if (values.isEmpty()) return;
  if (values.size() == 1 || durationMs <= 0) {
    jumpTo(values.last());
    return;
  }
  // Times of the wrong length are replaced too, not only empty ones. Three values get 0, 0.5 and
  // 1.
  if (times.size() != values.size()) {
    times.clear();
    for (qsizetype i = 0; i < values.size(); ++i)
      times.append(static_cast<double>(i) / static_cast<double>(values.size() - 1));
  }
  m_kind = Kind::Keyframes;
  m_startMs = nowMs;
  m_to = values.last();
  m_durationMs = durationMs;
  m_values = std::move(values);
  m_times = std::move(times);
}

double MovingValue::elapsedSeconds(qint64 nowMs) const {
  return static_cast<double>(nowMs - m_startMs) / 1000.0;
}

double MovingValue::valueAt(qint64 nowMs) const {
  switch (m_kind) {
    case Kind::Still:
      return m_to;
    case Kind::Spring:
      return m_to + springAt(nowMs).offset;
    case Kind::Tween: {
      const double t = static_cast<double>(nowMs - m_startMs) / m_durationMs;
      if (t >= 1) return m_to;
      // A time before the start counts as the start.
      return m_from + (m_to - m_from) * m_easing(std::max(0.0, t));
    }
    case Kind::Keyframes: {
      const double t = static_cast<double>(nowMs - m_startMs) / m_durationMs;
      if (t <= 0) return m_values.first();
      if (t >= 1) return m_to;
      qsizetype i = 1;
      // Finds the segment holding t, stopping at the last one. With times 0, 0.5, 1 and t = 0.75,
      // i ends at 2 and local is 0.5, halfway from the second value to the third.
      while (i < m_times.size() - 1 && m_times[i] < t)
        ++i;
      const double span = m_times[i] - m_times[i - 1];
      // Two equal times would divide by zero; the segment then yields its end value.
      const double local = span > 0 ? (t - m_times[i - 1]) / span : 1;
      return m_values[i - 1] + (m_values[i] - m_values[i - 1]) * kEaseInOut(local);
    }
  }
  return m_to;
}

double MovingValue::velocityAt(qint64 nowMs) const {
  if (m_kind == Kind::Still) return 0;
  if (m_kind == Kind::Spring) return springAt(nowMs).velocity;
  if (!isMovingAt(nowMs)) return 0;
  // Curves move at most a frame's worth between two milliseconds: a difference is enough.
  return (valueAt(nowMs + 1) - valueAt(nowMs)) * 1000.0;
}

bool MovingValue::isMovingAt(qint64 nowMs) const {
  switch (m_kind) {
    case Kind::Still:
      return false;
    case Kind::Spring:
      return !springAtRest(springAt(nowMs), kSpringRest);
    case Kind::Tween:
    case Kind::Keyframes:
      // Rounding up keeps this in step with valueAt: a 16.7 ms movement still counts as moving at
      // 16 ms and stops at 17, when valueAt already returns the target.
      return nowMs < m_startMs + static_cast<qint64>(std::ceil(m_durationMs));
  }
  return false;
}

}  // namespace keystrel::shell
