/*
 * Works out a damped spring's offset and velocity in closed form from a starting point and an
 * elapsed time, with one of three formulas picked by the damping ratio, and tells when the
 * movement has died down. Nothing is kept between calls, so `seconds` counts from `start`, not
 * from the previous frame.
 */
#include "shell/spring_curve.h"

#include <cmath>

namespace keystrel::shell {

SpringPoint springPointAfter(const SpringShape& shape, const SpringPoint& start, double seconds) {
  const double mass = shape.mass > 0 ? shape.mass : 1.0;
  const double omega = std::sqrt(shape.stiffness / mass);
  // The damping ratio: below 1 the spring overshoots and swings, above 1 it creeps back. The
  // default shape gives 26 / (2 * sqrt(170)), about 0.997, so it takes the first branch. Stiffness
  // must be above zero, as it is divided by here.
  const double zeta = shape.damping / (2.0 * std::sqrt(shape.stiffness * mass));
  const double x0 = start.offset;
  const double v0 = start.velocity;
  const double t = seconds;
  if (zeta < 1.0) {
    const double omegaD = omega * std::sqrt(1.0 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    const double b = (v0 + zeta * omega * x0) / omegaD;
    const double c = std::cos(omegaD * t);
    const double s = std::sin(omegaD * t);
    const double offset = decay * (x0 * c + b * s);
    const double velocity =
        decay * ((-zeta * omega) * (x0 * c + b * s) + (-x0 * omegaD * s + b * omegaD * c));
    return {offset, velocity};
  }
  // Needs its own formula: the roots below would coincide and r1 - r2 would be zero.
  if (zeta == 1.0) {
    const double decay = std::exp(-omega * t);
    const double b = v0 + omega * x0;
    return {decay * (x0 + b * t), decay * (b - omega * (x0 + b * t))};
  }
  const double root = omega * std::sqrt(zeta * zeta - 1.0);
  const double r1 = -zeta * omega + root;
  const double r2 = -zeta * omega - root;
  // Solves a + b = x0 and a * r1 + b * r2 = v0, so the curve starts at the given offset and
  // velocity.
  const double a = (v0 - r2 * x0) / (r1 - r2);
  const double b = x0 - a;
  const double e1 = std::exp(r1 * t);
  const double e2 = std::exp(r2 * t);
  return {a * e1 + b * e2, a * r1 * e1 + b * r2 * e2};
}

bool springAtRest(const SpringPoint& point, double precision) {
  // A speed that would cross the precision band within a frame or so still counts as moving.
  return std::abs(point.offset) <= precision && std::abs(point.velocity) <= precision * 20.0;
}

}  // namespace keystrel::shell
