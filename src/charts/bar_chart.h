#pragma once

#include <functional>

#include <QList>
#include <QMargins>
#include <QStringList>

#include "charts/axis_painter.h"
#include "charts/hover_chart.h"

namespace keystrel::charts {

class ChartFrame;
struct TooltipRow;

enum class BarDirection { Columns, Rows };

// How a bar chart looks; sizes in pixels.
struct BarChartStyle {
  BarDirection direction = BarDirection::Columns;
  QMargins margins{4, 8, 12, 8};
  double gapRatio = 0.22;  // of each band, left empty around its bar
  int valueAxisSize = 28;  // width beside columns, height under rows; 0 for none
  int labelSize = 24;      // height under columns, width beside rows
  int minLabelGap = 12;
  double tickPx = 11;
  double labelPx = 11;
  double radius = 4;        // of the outer end: the top of a stack, the far end of a row
  double separator = 0;     // card-coloured lines between stacked parts
  bool valueAtEnd = false;  // writes the total beyond each bar
};

// Bars of one or more stacked series (the frame's, in order) over labelled categories. A
// series' values may carry their own colours per category (a bar per finger, say).
struct BarChartData {
  QStringList labels;
  QList<QList<double>> series;    // series[s][category]
  QList<QColor> categoryColours;  // when given, every bar takes its category's colour
  QList<QColor> labelColours;
  std::function<QString(int)> tooltipTitle;
  std::function<QList<TooltipRow>(int)> tooltipRows;
};

// Stacked columns or horizontal bars with grid lines across the value axis, whole-number
// ticks, labels that skip when they would crowd and a tooltip per category.
class BarChart : public HoverChart {
  Q_OBJECT

 public:
  BarChart(ChartFrame& frame, BarChartData data, const BarChartStyle& style = {});

  // The category under a position, or -1.
  int categoryAt(const QPointF& position) const;
  // The rectangle of one series' part of a category's bar.
  QRectF barRect(int category, int series) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  int itemCount() const override { return static_cast<int>(m_data.labels.size()); }
  int itemAt(const QPointF& position) const override { return categoryAt(position); }
  QPointF tooltipAnchor(int index) const override;
  QString tooltipTitle(int index) const override;
  QList<TooltipRow> tooltipRows(int index) const override;

 private:
  bool columns() const { return m_style.direction == BarDirection::Columns; }
  QRectF plotRect() const;
  double top() const;
  void paintLabels(QPainter& painter, const QRectF& plot) const;
  QColor colour(int category, int series) const;

  BarChartData m_data;
  BarChartStyle m_style;
};

}  // namespace keystrel::charts
