#pragma once

#include <QList>

namespace keystrel::charts {

// One series' part of a stacked bar, as values on the value axis.
struct StackSegment {
  double lower = 0;
  double upper = 0;

  bool operator==(const StackSegment&) const = default;
};

// Stacks the series from the first (at the bottom) up, category by category:
// result[category][series]. Negative or missing values count as 0.
QList<QList<StackSegment>> stackSegments(const QList<QList<double>>& seriesValues);

// The highest stack, for the value axis.
double stackTop(const QList<QList<StackSegment>>& stacks);

}  // namespace keystrel::charts
