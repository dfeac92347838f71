#include "charts/monotone_curve.h"

#include <algorithm>
#include <cmath>

namespace keystrel::charts {

namespace {

double sign(double value) {
  return value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
}

double slope(const QPointF& a, const QPointF& b) {
  const double dx = b.x() - a.x();
  return dx == 0 ? 0.0 : (b.y() - a.y()) / dx;
}

// The tangent at an inner point (Steffen's method): zero where the curve turns, and never
// steeper than three times the gentler neighbouring slope, which is what rules out overshoot.
double innerTangent(const QPointF& before, const QPointF& at, const QPointF& after) {
  const double h0 = at.x() - before.x();
  const double h1 = after.x() - at.x();
  const double s0 = slope(before, at);
  const double s1 = slope(at, after);
  if (h0 + h1 == 0) return 0;
  const double p = (s0 * h1 + s1 * h0) / (h0 + h1);
  return (sign(s0) + sign(s1)) * std::min({std::abs(s0), std::abs(s1), 0.5 * std::abs(p)});
}

}  // namespace

QList<CubicSegment> monotoneCurve(const QList<QPointF>& points) {
  const qsizetype n = points.size();
  if (n < 2) return {};
  QList<double> tangents(n, 0.0);
  if (n == 2) {
    tangents[0] = tangents[1] = slope(points[0], points[1]);
  } else {
    for (qsizetype i = 1; i + 1 < n; ++i)
      tangents[i] = innerTangent(points[i - 1], points[i], points[i + 1]);
    // The ends bend towards their neighbour's tangent, as a parabola through the end would.
    tangents[0] = (3 * slope(points[0], points[1]) - tangents[1]) / 2;
    tangents[n - 1] = (3 * slope(points[n - 2], points[n - 1]) - tangents[n - 2]) / 2;
  }
  QList<CubicSegment> segments;
  segments.reserve(n - 1);
  for (qsizetype i = 0; i + 1 < n; ++i) {
    const QPointF& a = points[i];
    const QPointF& b = points[i + 1];
    const double third = (b.x() - a.x()) / 3;
    segments.append({a,
                     {a.x() + third, a.y() + third * tangents[i]},
                     {b.x() - third, b.y() - third * tangents[i + 1]},
                     b});
  }
  return segments;
}

}  // namespace keystrel::charts
