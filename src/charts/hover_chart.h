#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

namespace keystrel::charts {

class ChartFrame;
class ChartTooltip;
struct TooltipRow;

// A chart whose items answer the pointer: the item under it is hovered and its tooltip shown;
// leaving the chart clears both.
class HoverChart : public QWidget {
  Q_OBJECT

 public:
  // The item under the pointer, or -1.
  int hovered() const { return m_hovered; }
  void setHovered(int index);
  ChartTooltip* tooltip() const { return m_tooltip; }

 protected:
  explicit HoverChart(ChartFrame& frame);

  ChartFrame& frame() const { return m_frame; }
  virtual int itemCount() const = 0;
  // The item a pointer at this position hovers, or -1.
  virtual int itemAt(const QPointF& position) const = 0;
  virtual QPointF tooltipAnchor(int index) const = 0;
  virtual QString tooltipTitle(int index) const = 0;
  virtual QList<TooltipRow> tooltipRows(int index) const = 0;

  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  ChartFrame& m_frame;
  ChartTooltip* m_tooltip;
  int m_hovered = -1;
};

}  // namespace keystrel::charts
