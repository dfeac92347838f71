/*
 * Paints a ring of coloured parts with two centred lines of text over its hole. Each paint turns
 * the values into slices, draws every slice as a closed path, then places the texts relative to
 * the ring's centre. Nothing is cached, so the drawing follows the widget's size.
 */
#include "charts/ring_chart.h"

#include <QPainter>

#include "charts/chart_frame.h"
#include "charts/ring_slices.h"
#include "charts/shapes.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::charts {

RingChart::RingChart(ChartFrame& frame, RingData data, const RingStyle& style)
    : QWidget(&frame), m_frame(frame), m_data(std::move(data)), m_style(style) {
  frame.setChart(this);
}

void RingChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  const QRectF box(QPointF(0, 0), QSizeF(side, side));
  // The largest square that fits, centred and then drawn in by a pixel on each side: a 200 by 120
  // widget gets a ring 118 across.
  const QRectF ring = box.translated(rect().center() - box.center()).adjusted(1, 1, -1, -1);
  painter.setPen(QPen(m_frame.palette().color(shell::ColourRole::Card), m_style.separator));
  const auto& series = m_frame.series();
  for (const RingSlice& slice : ringSlices(m_data.values)) {
    // The index counts skipped values too, so a slice keeps its own series' colour when an earlier
    // value is zero. Values beyond the last series take the axis colour.
    painter.setBrush(slice.index < series.size() ? m_frame.colour(series[slice.index].key)
                                                 : m_frame.axisColour());
    painter.drawPath(ringSlicePath(ring, m_style.innerRatio, slice));
  }
  const QPointF centre = ring.center();
  painter.setPen(m_frame.palette().color(shell::ColourRole::Foreground));
  painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, m_style.titlePx, QFont::Bold));
  painter.drawText(
      QRectF(centre.x() - side / 2, centre.y() - m_style.titlePx, side, m_style.titlePx * 1.3),
      Qt::AlignCenter, m_data.title);
  painter.setPen(m_frame.axisColour());
  painter.setFont(m_frame.axisFont(m_style.subtitlePx));
  painter.drawText(QRectF(centre.x() - side / 2, centre.y() + 4, side, m_style.subtitlePx * 1.5),
                   Qt::AlignCenter, m_data.subtitle);
}

}  // namespace keystrel::charts
