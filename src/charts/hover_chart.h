#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace keystrel::shell::ui {
class Bubble;
}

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
  // The card of the tooltip, once one has been shown.
  ChartTooltip* tooltip() const;

 protected:
  explicit HoverChart(ChartFrame& frame);
  ~HoverChart() override;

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
  // Lives over the window, so it is the chart's to delete.
  QPointer<shell::ui::Bubble> m_bubble;
  int m_hovered = -1;
};

}  // namespace keystrel::charts
