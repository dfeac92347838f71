#pragma once

#include <QList>

namespace keystrel::charts {

// One axis label along its axis: where its centre falls and how wide its text is.
struct AxisLabel {
  double centre = 0;
  double width = 0;
};

// The indexes of the labels to draw: the first, then each that leaves at least `minGap`
// pixels after the last one drawn. Labels must come in axis order.
QList<int> visibleLabels(const QList<AxisLabel>& labels, double minGap);

}  // namespace keystrel::charts
