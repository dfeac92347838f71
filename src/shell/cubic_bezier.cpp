/*
 * Evaluates a CSS-style easing curve. Progress is the curve's x, so the call first solves for the
 * parameter s that gives that x, then returns the y at s.
 */
#include "shell/cubic_bezier.h"

#include <algorithm>
#include <cmath>

namespace keystrel::shell {
namespace {

// The end points are 0 and 1, so the first term vanishes and the last is t cubed.
double bezier(double t, double p1, double p2) {
  const double u = 1.0 - t;
  return 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double t, double p1, double p2) {
  const double u = 1.0 - t;
  return 3.0 * u * u * p1 + 6.0 * u * t * (p2 - p1) + 3.0 * t * t * (1.0 - p2);
}

}  // namespace

double CubicBezier::operator()(double t) const {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  // Find the curve parameter whose x is t: Newton first, bisection if it stalls.
  double s = t;
  for (int i = 0; i < 8; ++i) {
    const double error = bezier(s, x1, x2) - t;
    if (std::abs(error) < 1e-7) return bezier(s, y1, y2);
    const double slope = bezierSlope(s, x1, x2);
    // On a nearly flat stretch the division would throw s far away, so bisection takes over.
    if (std::abs(slope) < 1e-6) break;
    s -= error / slope;
  }
  double low = 0.0;
  double high = 1.0;
  // Bisection starts afresh from t and relies on x rising with s.
  s = t;
  for (int i = 0; i < 40; ++i) {
    const double x = bezier(s, x1, x2);
    if (std::abs(x - t) < 1e-7) break;
    (x < t ? low : high) = s;
    s = (low + high) / 2.0;
  }
  return bezier(std::clamp(s, 0.0, 1.0), y1, y2);
}

}  // namespace keystrel::shell
