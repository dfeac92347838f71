/*
 * Prepares test results for the charts: the newest-first history becomes an oldest-first row of
 * points, and two helpers choose axis limits that leave room around the data.
 */
#include "typing/chart_points.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"

namespace keystrel::typing {

QList<ChartPoint> chartPoints(const QList<TestResult>& results, int count) {
  const qsizetype taken = std::clamp<qsizetype>(count, 0, results.size());
  QList<ChartPoint> points;
  points.reserve(taken);
  // Runs from the oldest result taken to the newest: with five results and a count of 3, indexes
  // 2, 1, 0 get the labels "1", "2", "3".
  for (qsizetype i = taken - 1; i >= 0; --i) {
    const TestResult& result = results[i];
    points.append({QString::number(points.size() + 1), result.wpm,
                   core::roundHalfUp(result.accuracy * 10.0) / 10.0, result.date});
  }
  return points;
}

ValueRange speedAxisRange(double highestWpm) {
  // × 115 / 1000 rather than × 1.15 / 10: whole speeds then divide exactly, so 200 gives 230
  // and not 240 through a rounding error.
  const double top = std::ceil(std::max(10.0, highestWpm) * 115.0 / 1000.0) * 10.0;
  return {0, top};
}

// The margin comes off before rounding down, so 93.5 gives 89. Values above 100 count as 100,
// which keeps the lower end at 96 or less.
ValueRange accuracyAxisRange(double lowestAccuracy) {
  return {std::max(0.0, std::floor(std::min(100.0, lowestAccuracy) - 4.0)), 100};
}

}  // namespace keystrel::typing
