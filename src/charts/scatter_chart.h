#pragma once

#include <functional>

#include <QList>
#include <QMargins>
#include <QPointF>
#include <QWidget>

#include "charts/axis_painter.h"

namespace keystrel::charts {

class ChartFrame;
class ChartTooltip;
struct TooltipRow;

struct ScatterStyle {
  QMargins margins{4, 8, 12, 8};
  int valueAxisWidth = 40;
  int bottomAxisHeight = 24;
  double tickPx = 11;
  double dotRadius = 5;
  double rim = 2;  // in the card colour
  double hitRadius = 12;
};

// Dots of one series on two value axes, each point (x, y) in data units.
struct ScatterData {
  QString seriesKey;
  QList<QPointF> points;
  double xMin = 0;
  double xMax = 1;
  double yMin = 0;
  double yMax = 1;
  TickText xTickText;
  TickText yTickText;
  QString xTitle;  // written inside the plot at its bottom right
  std::function<QString(int)> tooltipTitle;
  std::function<QList<TooltipRow>(int)> tooltipRows;
};

// A scatter chart with grid lines both ways and a dashed cursor on the dot under the pointer.
class ScatterChart : public QWidget {
  Q_OBJECT

 public:
  ScatterChart(ChartFrame& frame, ScatterData data, const ScatterStyle& style = {});

  int hovered() const { return m_hovered; }
  void setHovered(int index);
  ChartTooltip* tooltip() const { return m_tooltip; }
  QPointF pointPosition(int index) const;
  // The dot within reach of the position, nearest first, or -1.
  int pointAt(const QPointF& position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QRectF plotRect() const;

  ChartFrame& m_frame;
  ScatterData m_data;
  ScatterStyle m_style;
  ChartTooltip* m_tooltip;
  int m_hovered = -1;
};

}  // namespace keystrel::charts
