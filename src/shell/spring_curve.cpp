#include "shell/spring_curve.h"

#include <cmath>

namespace keystrel::shell {

SpringSample SpringCurve::at(double t) const {
  if (t <= 0) return {from, velocity};
  const double k = params.stiffness;
  const double c = params.damping;
  const double m = params.mass > 0 ? params.mass : 1;
  const double w0 = std::sqrt(k / m);
  const double zeta = c / (2 * std::sqrt(k * m));
  const double d0 = from - to;
  const double v0 = velocity;
  double d = 0;
  double v = 0;
  if (zeta < 1) {
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * w0 * t);
    const double b = (v0 + zeta * w0 * d0) / wd;
    const double cosine = std::cos(wd * t);
    const double sine = std::sin(wd * t);
    d = decay * (d0 * cosine + b * sine);
    v = decay * ((b * wd - zeta * w0 * d0) * cosine - (d0 * wd + zeta * w0 * b) * sine);
  } else if (zeta == 1) {
    const double decay = std::exp(-w0 * t);
    const double b = v0 + w0 * d0;
    d = decay * (d0 + b * t);
    v = decay * (b - w0 * (d0 + b * t));
  } else {
    const double root = w0 * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * w0 + root;
    const double r2 = -zeta * w0 - root;
    const double a = (v0 - r2 * d0) / (r1 - r2);
    const double b = d0 - a;
    d = a * std::exp(r1 * t) + b * std::exp(r2 * t);
    v = a * r1 * std::exp(r1 * t) + b * r2 * std::exp(r2 * t);
  }
  return {to + d, v};
}

bool SpringCurve::isAtRest(double seconds, double tolerance) const {
  const SpringSample sample = at(seconds);
  return std::abs(sample.value - to) < tolerance && std::abs(sample.velocity) < tolerance * 10;
}

}  // namespace keystrel::shell
