/*
 * Builds closed outlines for bars and ring parts. The curves come from QPainterPath's arcTo, which
 * takes the box of the whole ellipse and angles that grow counter-clockwise, and which first draws
 * a straight line from the current point to the arc's start.
 */
#include "charts/shapes.h"

#include <algorithm>

namespace keystrel::charts {

QPainterPath barPath(const QRectF& bar, double radius, RoundedEnd end) {
  QPainterPath path;
  // A bar 30 by 6 with radius 8 gets a radius of 3; a negative radius becomes 0 and gives square
  // corners.
  const double r = std::clamp(radius, 0.0, std::min(bar.width(), bar.height()) / 2);
  if (end == RoundedEnd::None || r == 0) {
    path.addRect(bar);
    return path;
  }
  const double d = 2 * r;
  if (end == RoundedEnd::Top) {
    path.moveTo(bar.bottomLeft());
    path.lineTo(bar.left(), bar.top() + r);
    // From the left side of the corner's circle (180) clockwise to its top (90).
    path.arcTo(QRectF(bar.left(), bar.top(), d, d), 180, -90);
    path.lineTo(bar.right() - r, bar.top());
    path.arcTo(QRectF(bar.right() - d, bar.top(), d, d), 90, -90);
    path.lineTo(bar.bottomRight());
  } else {
    path.moveTo(bar.topLeft());
    path.lineTo(bar.right() - r, bar.top());
    path.arcTo(QRectF(bar.right() - d, bar.top(), d, d), 90, -90);
    path.lineTo(bar.right(), bar.bottom() - r);
    path.arcTo(QRectF(bar.right() - d, bar.bottom() - d, d, d), 0, -90);
    path.lineTo(bar.bottomLeft());
  }
  path.closeSubpath();
  return path;
}

QPainterPath ringSlicePath(const QRectF& bounds, double innerRatio, const RingSlice& slice) {
  const double outer = std::min(bounds.width(), bounds.height()) / 2;
  const double inner = outer * std::clamp(innerRatio, 0.0, 1.0);
  const QPointF centre = bounds.center();
  const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
  const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
  QPainterPath path;
  path.arcMoveTo(outerBox, slice.startDegrees);
  path.arcTo(outerBox, slice.startDegrees, slice.spanDegrees);
  // The inner arc runs backwards from the slice's end to its start. The line arcTo adds before it
  // is one straight side, and closing the path draws the other.
  path.arcTo(innerBox, slice.startDegrees + slice.spanDegrees, -slice.spanDegrees);
  path.closeSubpath();
  return path;
}

}  // namespace keystrel::charts
