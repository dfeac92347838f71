/*
 * Piles up the values of several series per category, each segment starting where the one below it
 * ended.
 */
#include "charts/stacks.h"

#include <algorithm>
#include <cmath>

namespace keystrel::charts {

QList<QList<StackSegment>> stackSegments(const QList<QList<double>>& seriesValues) {
  qsizetype categories = 0;
  for (const QList<double>& series : seriesValues)
    categories = std::max(categories, series.size());
  QList<QList<StackSegment>> stacks(categories);
  for (qsizetype c = 0; c < categories; ++c) {
    double height = 0;
    for (const QList<double>& series : seriesValues) {
      // A missing, negative or non-finite value still adds a segment of no height, so a segment's
      // place in its stack remains its series' index. Values 3, -1 and 2 give 0 to 3, 3 to 3 and 3
      // to 5.
      const double value = c < series.size() && std::isfinite(series[c]) ? series[c] : 0.0;
      const double next = height + std::max(0.0, value);
      stacks[c].append({height, next});
      height = next;
    }
  }
  return stacks;
}

double stackTop(const QList<QList<StackSegment>>& stacks) {
  double top = 0;
  for (const QList<StackSegment>& stack : stacks) {
    // Heights never fall within a stack, so its last segment holds its top.
    if (!stack.isEmpty()) top = std::max(top, stack.back().upper);
  }
  return top;
}

}  // namespace keystrel::charts
