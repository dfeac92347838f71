/*
 * Lays out and paints stacked bars in either direction, and tells the hover base class which
 * category lies under a point and what its tooltip says. plotRect() cuts the plot out of the
 * widget, BandScale divides it by category and a LinearScale from 0 to top() places the values.
 * Painting, hit testing and the tooltip anchor start from the same plotRect(), so they agree. The
 * geometry is not cached but worked out again from m_data and m_style on each call.
 */
#include "charts/bar_chart.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "charts/band_scale.h"
#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/label_skipping.h"
#include "charts/shapes.h"
#include "charts/stacks.h"
#include "charts/ticks.h"
#include "core/number_format.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

namespace {

QString wholeTick(double value) {
  return core::formatGroupedNumber(value);
}

// Room for the tick above the tallest bar: at least 1, so an empty chart still has an axis.
double axisTop(double highest) {
  const QList<double> ticks = niceTicks(0, std::max(1.0, highest), 5, true);
  // The outer max keeps the top at or above the highest value even if the last tick falls short of
  // it.
  return std::max(ticks.isEmpty() ? 1.0 : ticks.back(), std::max(1.0, highest));
}

}  // namespace

BarChart::BarChart(ChartFrame& frame, BarChartData data, const BarChartStyle& style)
    : HoverChart(frame), m_data(std::move(data)), m_style(style) {
  // The frame takes ownership here and deletes the chart when another replaces it, so create a
  // BarChart with new.
  frame.setChart(this);
}

QRectF BarChart::plotRect() const {
  const QRectF inner = QRectF(rect()).marginsRemoved(QMarginsF(m_style.margins));
  // In a 300 by 200 widget the default style leaves columns a plot from x 32 to 288 and y 8 to
  // 168. For rows the two sizes change sides, as the labels then stand on the left.
  if (columns()) return inner.adjusted(m_style.valueAxisSize, 0, 0, -m_style.labelSize);
  return inner.adjusted(m_style.labelSize, 0, 0, -m_style.valueAxisSize);
}

double BarChart::top() const {
  return axisTop(stackTop(stackSegments(m_data.series)));
}

QRectF BarChart::barRect(int category, int series) const {
  const QRectF plot = plotRect();
  const auto stacks = stackSegments(m_data.series);
  // An index outside the stacks gives an empty rectangle, which tooltipAnchor() relies on when
  // there are no series.
  if (category < 0 || category >= stacks.size() || series < 0 || series >= stacks[category].size())
    return {};
  const StackSegment part = stacks[category][series];
  if (columns()) {
    const BandScale bands{static_cast<int>(m_data.labels.size()), plot.left(), plot.right(),
                          m_style.gapRatio};
    // Pixel y grows downwards, so the scale runs from the plot's bottom to its top and the upper
    // value gives the top left corner. With a top of 100 in a plot from y 8 to 168, a value of 50
    // lies at y 88.
    const LinearScale value{0, top(), plot.bottom(), plot.top()};
    return QRectF(QPointF(bands.barStart(category), value.map(part.upper)),
                  QPointF(bands.barStart(category) + bands.barWidth(), value.map(part.lower)));
  }
  const BandScale bands{static_cast<int>(m_data.labels.size()), plot.top(), plot.bottom(),
                        m_style.gapRatio};
  const LinearScale value{0, top(), plot.left(), plot.right()};
  return QRectF(QPointF(value.map(part.lower), bands.barStart(category)),
                QPointF(value.map(part.upper), bands.barStart(category) + bands.barWidth()));
}

int BarChart::categoryAt(const QPointF& position) const {
  const QRectF plot = plotRect();
  if (!plot.contains(position)) return -1;
  const auto count = static_cast<int>(m_data.labels.size());
  // Whole bands count, gaps and the space beyond a short bar included, so the pointer need not
  // touch the bar. QRectF::contains() accepts a point on the plot's far edge, where indexAt()
  // still answers -1.
  return columns() ? BandScale{count, plot.left(), plot.right(), 0}.indexAt(position.x())
                   : BandScale{count, plot.top(), plot.bottom(), 0}.indexAt(position.y());
}

QPointF BarChart::tooltipAnchor(int index) const {
  // The last series is the outer end of the stack, so a column's tooltip hangs at the top right of
  // the whole bar. Without series the index is -1, and the empty rectangle puts the anchor at the
  // origin.
  const QRectF bar = barRect(index, static_cast<int>(m_data.series.size()) - 1);
  return columns() ? QPointF(bar.right(), bar.top()) : bar.center();
}

QString BarChart::tooltipTitle(int index) const {
  return m_data.tooltipTitle ? m_data.tooltipTitle(index) : m_data.labels.value(index);
}

QList<TooltipRow> BarChart::tooltipRows(int index) const {
  return m_data.tooltipRows ? m_data.tooltipRows(index) : QList<TooltipRow>();
}

QColor BarChart::colour(int category, int series) const {
  // A category's colour wins over the series' colours, so the parts of a stack then look alike.
  // The list may be shorter than the labels; later categories fall back to the frame's series at
  // the same position, then to the axis colour. Indices must not be negative.
  if (category < m_data.categoryColours.size()) return m_data.categoryColours[category];
  const auto& definitions = frame().series();
  return series < definitions.size() ? frame().colour(definitions[series].key)
                                     : frame().axisColour();
}

void BarChart::paintLabels(QPainter& painter, const QRectF& plot) const {
  painter.setFont(frame().axisFont(m_style.labelPx));
  // Read after setFont(), so the widths that decide which labels are skipped are those of the text
  // as drawn.
  const QFontMetricsF metrics(painter.font());
  const auto count = static_cast<int>(m_data.labels.size());
  const auto labelColour = [this](int i) {
    return i < m_data.labelColours.size() ? m_data.labelColours[i] : frame().axisColour();
  };
  if (columns()) {
    const BandScale bands{count, plot.left(), plot.right(), m_style.gapRatio};
    QList<AxisLabel> labels;
    for (int i = 0; i < count; ++i)
      labels.append({bands.centre(i), metrics.horizontalAdvance(m_data.labels[i])});
    // Only labels side by side can run into each other, so rows below draw every label.
    for (int i : visibleLabels(labels, m_style.minLabelGap)) {
      painter.setPen(labelColour(i));
      painter.drawText(QRectF(labels[i].centre - labels[i].width / 2 - 1, plot.bottom() + 6,
                              labels[i].width + 2, metrics.height()),
                       Qt::AlignCenter, m_data.labels[i]);
    }
    return;
  }
  const BandScale bands{count, plot.top(), plot.bottom(), m_style.gapRatio};
  for (int i = 0; i < count; ++i) {
    painter.setPen(labelColour(i));
    painter.drawText(QRectF(plot.left() - m_style.labelSize, bands.barStart(i),
                            m_style.labelSize - 8, bands.barWidth()),
                     Qt::AlignRight | Qt::AlignVCenter, m_data.labels[i]);
  }
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plot = plotRect();
  // A widget smaller than its margins and axes leaves a plot of zero or negative size.
  if (plot.width() <= 0 || plot.height() <= 0) return;
  // The axis gets the same 0 to top() range that barRect() uses, so bar ends line up with the grid
  // lines.
  const double highest = top();
  if (m_style.valueAxisSize > 0) {
    if (columns()) {
      paintLeftAxis(painter, frame(), plot,
                    {{0, highest, plot.bottom(), plot.top()},
                     niceTicks(0, highest, 5, true),
                     wholeTick,
                     m_style.tickPx,
                     m_style.valueAxisSize});
    } else {
      paintBottomAxis(painter, frame(), plot,
                      {{0, highest, plot.left(), plot.right()},
                       niceTicks(0, highest, 5, true),
                       wholeTick,
                       m_style.tickPx,
                       m_style.valueAxisSize});
    }
  }
  paintLabels(painter, plot);
  const auto seriesCount = static_cast<int>(m_data.series.size());
  const QColor card = frame().palette().color(shell::ColourRole::Card);
  for (int category = 0; category < m_data.labels.size(); ++category) {
    for (int series = 0; series < seriesCount; ++series) {
      const QRectF bar = barRect(category, series);
      // A part with the value 0 has no area; skipping it also avoids a stray separator line.
      if (bar.isEmpty()) continue;
      const bool outer = series == seriesCount - 1;
      const RoundedEnd end =
          !outer ? RoundedEnd::None : (columns() ? RoundedEnd::Top : RoundedEnd::Right);
      // The separator is the outline of each part, centred on its edge: a width of 2 covers 1 px
      // inside either neighbour and shows as one 2 px line.
      painter.setPen(m_style.separator > 0 ? QPen(card, m_style.separator) : QPen(Qt::NoPen));
      painter.setBrush(colour(category, series));
      painter.drawPath(barPath(bar, m_style.radius, end));
    }
    if (m_style.valueAtEnd && seriesCount > 0) {
      const QRectF bar = barRect(category, seriesCount - 1);
      const auto stacks = stackSegments(m_data.series);
      painter.setPen(frame().palette().color(shell::ColourRole::Foreground));
      painter.setFont(frame().axisFont(m_style.labelPx));
      // The total gets 60 px beyond the bar, so the style's right margin must leave room for it
      // when a bar reaches the plot's end.
      painter.drawText(QRectF(bar.right() + 6, bar.top(), 60, bar.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, wholeTick(stacks[category].back().upper));
    }
  }
}

}  // namespace keystrel::charts
