#pragma once

#include <functional>

#include <QList>
#include <QMargins>
#include <QPointF>

#include "charts/axis_painter.h"
#include "charts/hover_chart.h"

namespace keystrel::charts {

class ChartFrame;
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
class ScatterChart : public HoverChart {
  Q_OBJECT

 public:
  ScatterChart(ChartFrame& frame, ScatterData data, const ScatterStyle& style = {});

  QPointF pointPosition(int index) const;
  // The dot within reach of the position, nearest first, or -1.
  int pointAt(const QPointF& position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  int itemCount() const override { return static_cast<int>(m_data.points.size()); }
  int itemAt(const QPointF& position) const override { return pointAt(position); }
  QPointF tooltipAnchor(int index) const override { return pointPosition(index); }
  QString tooltipTitle(int index) const override;
  QList<TooltipRow> tooltipRows(int index) const override;

 private:
  QRectF plotRect() const;

  ScatterData m_data;
  ScatterStyle m_style;
};

}  // namespace keystrel::charts
