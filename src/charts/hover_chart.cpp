#include "charts/hover_chart.h"

#include <QMouseEvent>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"

namespace keystrel::charts {

HoverChart::HoverChart(ChartFrame& frame)
    : QWidget(&frame), m_frame(frame), m_tooltip(new ChartTooltip(frame.palette(), this)) {
  setMouseTracking(true);
}

void HoverChart::setHovered(int index) {
  if (index < 0 || index >= itemCount()) index = -1;
  if (index == m_hovered) return;
  m_hovered = index;
  if (index < 0) {
    m_tooltip->hide();
  } else {
    m_tooltip->showAt(tooltipAnchor(index), tooltipTitle(index), tooltipRows(index));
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
