/*
 * Draws points on two value axes and finds the dot nearest to the pointer. Painting, hit testing
 * and the tooltip anchor all go through pointPosition, so they agree after a resize. The base
 * class turns the answer of pointAt into the hovered index, which the next paint reads to place
 * the dashed cursor.
 */
#include "charts/scatter_chart.h"

#include <QLineF>
#include <QPainter>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/ticks.h"
#include "core/number_format.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

ScatterChart::ScatterChart(ChartFrame& frame, ScatterData data, const ScatterStyle& style)
    : HoverChart(frame), m_data(std::move(data)), m_style(style) {
  // Both axes are handed their text function as it stands, so an empty one is replaced here; the
  // tooltip functions stay optional and are checked at each call.
  const TickText plain = [](double v) { return core::formatGroupedNumber(v); };
  if (!m_data.xTickText) m_data.xTickText = plain;
  if (!m_data.yTickText) m_data.yTickText = plain;
  frame.setChart(this);
}

// With the default style a 300 by 200 widget leaves a plot from x 44 to 288 and y 8 to 168.
QRectF ScatterChart::plotRect() const {
  return QRectF(rect())
      .marginsRemoved(QMarginsF(m_style.margins))
      .adjusted(m_style.valueAxisWidth, 0, 0, -m_style.bottomAxisHeight);
}

QPointF ScatterChart::pointPosition(int index) const {
  const QRectF plot = plotRect();
  const LinearScale x{m_data.xMin, m_data.xMax, plot.left(), plot.right()};
  // The range is reversed because pixel y grows downwards.
  const LinearScale y{m_data.yMin, m_data.yMax, plot.bottom(), plot.top()};
  const QPointF point = m_data.points.value(index);
  return {x.map(point.x()), y.map(point.y())};
}

int ScatterChart::pointAt(const QPointF& position) const {
  int nearest = -1;
  // Starting from the hit radius makes one comparison test both reach and nearness. A dot exactly
  // at the radius still counts, and on a tie the later dot wins, which is also the one painted on
  // top.
  double nearestDistance = m_style.hitRadius;
  for (int i = 0; i < m_data.points.size(); ++i) {
    const double distance = QLineF(position, pointPosition(i)).length();
    if (distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

QString ScatterChart::tooltipTitle(int index) const {
  return m_data.tooltipTitle ? m_data.tooltipTitle(index) : QString();
}

QList<TooltipRow> ScatterChart::tooltipRows(int index) const {
  return m_data.tooltipRows ? m_data.tooltipRows(index) : QList<TooltipRow>();
}

void ScatterChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot = plotRect();
  if (plot.width() <= 0 || plot.height() <= 0) return;
  paintLeftAxis(painter, frame(), plot,
                {{m_data.yMin, m_data.yMax, plot.bottom(), plot.top()},
                 niceTicks(m_data.yMin, m_data.yMax),
                 m_data.yTickText,
                 m_style.tickPx,
                 m_style.valueAxisWidth});
  paintBottomAxis(painter, frame(), plot,
                  {{m_data.xMin, m_data.xMax, plot.left(), plot.right()},
                   niceTicks(m_data.xMin, m_data.xMax),
                   m_data.xTickText,
                   m_style.tickPx,
                   m_style.bottomAxisHeight});
  if (!m_data.xTitle.isEmpty()) {
    painter.setPen(frame().axisColour());
    painter.drawText(plot.adjusted(0, 0, -4, -4), Qt::AlignRight | Qt::AlignBottom, m_data.xTitle);
  }
  if (hovered() >= 0) {
    const QPointF at = pointPosition(hovered());
    QPen dashed(frame().palette().color(shell::ColourRole::Border), 1, Qt::CustomDashLine);
    // Dash lengths are multiples of the pen's width, which is 1 here, so dashes and gaps are three
    // pixels each.
    dashed.setDashPattern({3, 3});
    painter.setPen(dashed);
    painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
  }
  // The dots come after the cursor lines, so the lines pass beneath them.
  painter.setPen(QPen(frame().palette().color(shell::ColourRole::Card), m_style.rim));
  painter.setBrush(frame().colour(m_data.seriesKey));
  for (int i = 0; i < m_data.points.size(); ++i)
    painter.drawEllipse(pointPosition(i), m_style.dotRadius, m_style.dotRadius);
}

}  // namespace keystrel::charts
