#pragma once

#include <QWidget>

#include "charts/series.h"

namespace keystrel::charts {

class ChartFrame;

// A swatch and the label of every series of a chart, in a row.
class ChartLegend : public QWidget {
  Q_OBJECT

 public:
  explicit ChartLegend(const ChartFrame& frame, QWidget* parent = nullptr);
};

}  // namespace keystrel::charts
