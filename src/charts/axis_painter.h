#pragma once

#include <functional>

#include <QList>
#include <QRectF>
#include <QString>

#include "charts/linear_scale.h"

class QPainter;

namespace keystrel::charts {

class ChartFrame;

using TickText = std::function<QString(double)>;

// How value ticks are drawn along one side of a plot: optional grid lines across it in the
// border colour, and the tick texts in the frame's axis font beside it (no rules, no marks).
struct ValueAxis {
  LinearScale scale;
  QList<double> ticks;
  TickText text;
  double textPx = 11;
  int size = 36;  // the axis' width on the left, or its height below
  bool gridLines = true;
};

void paintLeftAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                   const ValueAxis& axis);
void paintBottomAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                     const ValueAxis& axis);

}  // namespace keystrel::charts
