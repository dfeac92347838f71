#pragma once

#include <QList>
#include <QPointF>

namespace keystrel::charts {

// One piece of a smooth curve: a cubic Bézier from `start` to `end`.
struct CubicSegment {
  QPointF start;
  QPointF control1;
  QPointF control2;
  QPointF end;

  bool operator==(const CubicSegment&) const = default;
};

// A smooth curve through points in increasing x that never overshoots: between two points
// it stays within their y values, and it is flat at every peak and trough. Fewer than two
// points give no segment.
QList<CubicSegment> monotoneCurve(const QList<QPointF>& points);

}  // namespace keystrel::charts
