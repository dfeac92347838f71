/*
 * Draws one series as a smooth line over evenly spaced categories and answers the hover questions
 * of its base class. Painting, hit testing and the tooltip anchor all take their geometry from
 * plotRect, so a dot, its cursor line and its tooltip agree at any widget size. A paint runs from
 * back to front: grid and ticks, category labels, the cursor line, then the series over it.
 */
#include "charts/line_chart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "charts/axis_painter.h"
#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/label_skipping.h"
#include "charts/linear_scale.h"
#include "charts/monotone_curve.h"
#include "charts/ticks.h"
#include "core/number_format.h"
#include "shell/ui/colour.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

LineChart::LineChart(ChartFrame& frame, LineChartData data, const LineChartStyle& style)
    : HoverChart(frame), m_data(std::move(data)), m_style(style) {
  // The value axis is handed this function as it stands, so an empty one is replaced here; the
  // tooltip functions are checked when called instead.
  if (!m_data.tickText) m_data.tickText = [](double v) { return core::formatGroupedNumber(v); };
  frame.setChart(this);
}

// What is left once the margins, the value axis and one line of label text are taken off. With the
// default style a widget 300 wide has its plot from x 40 to 292. A small widget can leave a
// negative size, which paintEvent tests for.
QRectF LineChart::plotRect() const {
  const QFontMetricsF metrics(frame().axisFont(m_style.tickPx));
  const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(m_style.margins));
  return inner.adjusted(m_style.valueAxisWidth, 0, 0, -(m_style.labelOffset + metrics.height()));
}

QPointF LineChart::pointPosition(int index) const {
  const QRectF plot = plotRect();
  const qsizetype count = m_data.values.size();
  // A lone point sits in the middle, which also avoids dividing by zero. Otherwise the end points
  // lie on the plot's edges: five points over 200 pixels are 50 apart.
  const double x = count < 2 ? plot.center().x()
                             : plot.left() + plot.width() * index / static_cast<double>(count - 1);
  // Pixel y grows downwards, so the smallest value maps to the plot's bottom.
  const LinearScale y{m_data.min, m_data.max, plot.bottom(), plot.top()};
  return {x, y.map(m_data.values.value(index))};
}

int LineChart::nearestPoint(double x) const {
  const qsizetype count = m_data.values.size();
  if (count == 0) return -1;
  if (count == 1) return 0;
  const QRectF plot = plotRect();
  const LinearScale place{0, static_cast<double>(count - 1), plot.left(), plot.right()};
  // Runs the spacing of pointPosition backwards: with five points over 200 pixels, 70 pixels from
  // the left inverts to 1.4 and rounds to point 1. The clamp holds a pointer slightly beyond the
  // plot, which itemAt lets through, to an end point.
  return static_cast<int>(std::clamp<double>(std::round(place.invert(x)), 0, count - 1));
}

QString LineChart::tooltipTitle(int index) const {
  return m_data.tooltipTitle ? m_data.tooltipTitle(index) : m_data.labels.value(index);
}

QList<TooltipRow> LineChart::tooltipRows(int index) const {
  if (m_data.tooltipRows) return m_data.tooltipRows(index);
  return seriesRows(frame(), {{m_data.seriesKey, m_data.values[index]}});
}

int LineChart::itemAt(const QPointF& position) const {
  const QRectF plot = plotRect();
  // A little beyond the ends still reaches the first and last points.
  const bool inside = position.x() >= plot.left() - 8 && position.x() <= plot.right() + 8 &&
                      position.y() >= plot.top() && position.y() <= plot.bottom();
  return inside ? nearestPoint(position.x()) : -1;
}

void LineChart::paintGridAndTicks(QPainter& painter, const QRectF& plot) const {
  // The same domain and reversed range as in pointPosition, so the grid lines are level with the
  // values they stand for.
  const ValueAxis axis{{m_data.min, m_data.max, plot.bottom(), plot.top()},
                       niceTicks(m_data.min, m_data.max),
                       m_data.tickText,
                       m_style.tickPx,
                       m_style.valueAxisWidth};
  paintLeftAxis(painter, frame(), plot, axis);
}

void LineChart::paintLabels(QPainter& painter, const QRectF& plot) const {
  const QFontMetricsF metrics(frame().axisFont(m_style.tickPx));
  QList<AxisLabel> labels;
  // All widths are measured before any text is drawn, because whether a label shows depends on
  // where the last shown one ended.
  for (int i = 0; i < m_data.labels.size(); ++i)
    labels.append({pointPosition(i).x(), metrics.horizontalAdvance(m_data.labels[i])});
  painter.setPen(frame().axisColour());
  const double top = plot.bottom() + m_style.labelOffset;
  for (int i : visibleLabels(labels, m_style.minLabelGap)) {
    const QRectF box(labels[i].centre - labels[i].width / 2 - 1, top, labels[i].width + 2,
                     metrics.height());
    painter.drawText(box, Qt::AlignCenter, m_data.labels[i]);
  }
}

void LineChart::paintSeries(QPainter& painter, const QRectF& plot) const {
  const qsizetype count = m_data.values.size();
  QList<QPointF> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i)
    points.append(pointPosition(i));
  const QColor colour = frame().colour(m_data.seriesKey);
  QPainterPath line;
  // Each cubicTo continues from the path's current position, so only the first point needs a
  // moveTo. A single point gives no segment and can show only as a dot.
  if (!points.isEmpty()) line.moveTo(points.front());
  for (const CubicSegment& segment : monotoneCurve(points))
    line.cubicTo(segment.control1, segment.control2, segment.end);
  if (m_style.area && count > 1) {
    // A copy is closed along the plot's bottom; the line itself stays open, or its stroke would
    // run round the whole area.
    QPainterPath area = line;
    area.lineTo(points.back().x(), plot.bottom());
    area.lineTo(points.front().x(), plot.bottom());
    area.closeSubpath();
    // The fade spans the plot's height, not the curve's, so a low stretch of line starts out
    // fainter than a peak.
    QLinearGradient fade(0, plot.top(), 0, plot.bottom());
    fade.setColorAt(0, shell::ui::withOpacity(colour, m_style.topOpacity));
    fade.setColorAt(1, shell::ui::withOpacity(colour, m_style.bottomOpacity));
    painter.fillPath(area, fade);
  }
  // drawPath also fills with the current brush, so it is cleared before the open curve is stroked.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, m_style.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(line);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  if (count <= m_style.dotsUpTo) {
    for (const QPointF& point : points)
      painter.drawEllipse(point, m_style.dotRadius, m_style.dotRadius);
  }
  // Drawn last, so it covers its neighbours, and drawn even when there are too many points for
  // ordinary dots. With no rim the pen is still NoPen from above.
  if (hovered() >= 0) {
    const QPointF point = points[hovered()];
    if (m_style.hoverRim > 0) {
      painter.setPen(QPen(frame().palette().color(shell::ColourRole::Card), m_style.hoverRim));
    }
    painter.drawEllipse(point, m_style.hoverDotRadius, m_style.hoverDotRadius);
  }
}

void LineChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot = plotRect();
  if (plot.width() <= 0 || plot.height() <= 0) return;
  paintGridAndTicks(painter, plot);
  paintLabels(painter, plot);
  if (hovered() >= 0) {
    // Centred on a half pixel, a line one pixel wide fills a single column; antialiasing would
    // spread it over two at a whole coordinate. An x of 120.3 becomes 120.5.
    const double x = std::round(pointPosition(hovered()).x()) + 0.5;
    painter.setPen(QPen(frame().palette().color(shell::ColourRole::Border), 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  paintSeries(painter, plot);
}

}  // namespace keystrel::charts
