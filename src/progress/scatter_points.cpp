/*
 * Walks the results backwards to build the chart points, rounding accuracy but leaving speed as it
 * is.
 */
#include "progress/scatter_points.h"

#include <cmath>

#include "core/rounding.h"

namespace keystrel::progress {

QList<ScatterPoint> scatterPoints(const QList<typing::TestResult>& results) {
  QList<ScatterPoint> points;
  points.reserve(results.size());
  for (auto it = results.crbegin(); it != results.crend(); ++it) {
    const double wpm = it->wpm;
    if (!std::isfinite(wpm) || !std::isfinite(it->accuracy)) continue;
    // Scaling by ten around the rounding keeps one decimal: 97.46 becomes 974.6, then 975, then
    // 97.5.
    points.append({wpm, core::roundHalfUp(it->accuracy * 10.0) / 10.0, it->date});
  }
  return points;
}

}  // namespace keystrel::progress
