#pragma once

#include <functional>

#include <QList>
#include <QMargins>
#include <QStringList>

#include "charts/hover_chart.h"

namespace keystrel::charts {

class ChartFrame;
struct TooltipRow;

// How a line or area chart looks; sizes in pixels.
struct LineChartStyle {
  QMargins margins{4, 8, 8, 0};  // left, top, right, bottom
  bool area = true;              // fill under the line with a fading gradient of its colour
  double topOpacity = 0.24;
  double bottomOpacity = 0.02;
  int valueAxisWidth = 36;
  int labelOffset = 10;  // from the plot to the category labels
  int minLabelGap = 16;
  double tickPx = 11;
  double lineWidth = 2;
  double dotRadius = 2.5;
  int dotsUpTo = 12;  // more points than this, and only the hovered one has a dot
  double hoverDotRadius = 4;
  double hoverRim = 0;  // a card-coloured ring round the hovered dot
};

// What a line chart plots: one series (by its key in the frame) over labelled categories.
struct LineChartData {
  QString seriesKey;
  QStringList labels;
  QList<double> values;
  double min = 0;
  double max = 1;
  std::function<QString(double)> tickText;   // the value axis' words; plain numbers by default
  std::function<QString(int)> tooltipTitle;  // for the hovered point
  std::function<QList<TooltipRow>(int)> tooltipRows;  // by default the series' one row
};

// A line (or area) chart with horizontal grid lines, a value axis without rules, category
// labels that skip when they would crowd, a smooth monotone curve, dots, and a cursor line
// with a tooltip under the pointer. Not animated.
class LineChart : public HoverChart {
  Q_OBJECT

 public:
  LineChart(ChartFrame& frame, LineChartData data, const LineChartStyle& style = {});

  const LineChartData& data() const { return m_data; }
  // Where the point is drawn, in the chart's coordinates.
  QPointF pointPosition(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  int itemCount() const override { return static_cast<int>(m_data.values.size()); }
  int itemAt(const QPointF& position) const override;
  QPointF tooltipAnchor(int index) const override { return pointPosition(index); }
  QString tooltipTitle(int index) const override;
  QList<TooltipRow> tooltipRows(int index) const override;

 private:
  QRectF plotRect() const;
  int nearestPoint(double x) const;
  void paintGridAndTicks(QPainter& painter, const QRectF& plot) const;
  void paintLabels(QPainter& painter, const QRectF& plot) const;
  void paintSeries(QPainter& painter, const QRectF& plot) const;

  LineChartData m_data;
  LineChartStyle m_style;
};

}  // namespace keystrel::charts
