/*
 * Turns pointer moves into one hovered index and keeps the tooltip bubble and the repaint in step
 * with it. Mouse moves and leaving the chart both end in setHovered, which asks the subclass for
 * the anchor, title and rows.
 */
#include "charts/hover_chart.h"

#include <QMouseEvent>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "shell/ui/controls/bubble.h"

namespace keystrel::charts {

HoverChart::HoverChart(ChartFrame& frame) : QWidget(&frame), m_frame(frame) {
  // Without tracking, move events would arrive only while a button is held.
  setMouseTracking(true);
}

HoverChart::~HoverChart() {
  delete m_bubble;
}

ChartTooltip* HoverChart::tooltip() const {
  return m_bubble ? static_cast<ChartTooltip*>(m_bubble->content()) : nullptr;
}

void HoverChart::setHovered(int index) {
  if (index < 0 || index >= itemCount()) index = -1;
  // Moves within one item stop here, so its tooltip is not laid out again.
  if (index == m_hovered) return;
  m_hovered = index;
  if (index < 0) {
    if (m_bubble) m_bubble->dismiss();
  } else {
    // A chart moved into another window shows its tooltip there.
    if (m_bubble && m_bubble->host() != window()) delete m_bubble;
    // The QPointer is null before the first hover and again right after the delete above, so both
    // cases build a bubble here.
    if (!m_bubble) m_bubble = chartTooltipBubble(m_frame, this);
    showChartTooltip(*m_bubble, this, tooltipAnchor(index), tooltipTitle(index),
                     tooltipRows(index));
  }
  update();
}

void HoverChart::mouseMoveEvent(QMouseEvent* event) {
  setHovered(itemAt(event->position()));
}

void HoverChart::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  setHovered(-1);
}

}  // namespace keystrel::charts
