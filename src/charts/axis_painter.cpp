/*
 * Draws a value axis: for each tick an optional grid line across the plot, then the tick's text in
 * the strip of axis.size pixels outside it. Both painters place ticks through axis.scale, so the
 * caller must give a scale whose output runs along the matching side of the plot. The painter's
 * font and pen stay changed afterwards.
 */
#include "charts/axis_painter.h"

#include <cmath>

#include <QPainter>

#include "charts/chart_frame.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

namespace {

constexpr double kTextGap = 6;

// On the pixel grid, so a 1 px line stays sharp.
double crisp(double position) {
  // A 1 px line centred on a whole coordinate would straddle two pixels; 41.7 becomes 42.5, the
  // middle of one.
  return std::round(position) + 0.5;
}

QPen gridPen(const ChartFrame& frame) {
  return QPen(frame.palette().color(shell::ColourRole::Border), 1);
}

}  // namespace

void paintLeftAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                   const ValueAxis& axis) {
  painter.setFont(frame.axisFont(axis.textPx));
  for (double tick : axis.ticks) {
    const double y = crisp(axis.scale.map(tick));
    if (axis.gridLines) {
      painter.setPen(gridPen(frame));
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(frame.axisColour());
    // The box ends kTextGap short of the plot, so a size of 36 leaves 30 px for the text.
    const QRectF box(plot.left() - axis.size, y - 8, axis.size - kTextGap, 16);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, axis.text(tick));
  }
}

void paintBottomAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                     const ValueAxis& axis) {
  painter.setFont(frame.axisFont(axis.textPx));
  for (double tick : axis.ticks) {
    const double x = crisp(axis.scale.map(tick));
    if (axis.gridLines) {
      painter.setPen(gridPen(frame));
      painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.setPen(frame.axisColour());
    const QRectF box(x - 40, plot.bottom() + kTextGap, 80, axis.size - kTextGap);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, axis.text(tick));
  }
}

}  // namespace keystrel::charts
