/*
 * Shares a full circle among the usable values in proportion to their sum.
 */
#include "charts/ring_slices.h"

#include <cmath>

namespace keystrel::charts {

namespace {

bool counts(double value) {
  return std::isfinite(value) && value > 0;
}

}  // namespace

QList<RingSlice> ringSlices(const QList<double>& values) {
  double total = 0;
  for (double value : values) {
    if (counts(value)) total += value;
  }
  QList<RingSlice> slices;
  // With no usable value there is nothing to divide by, so the ring is empty.
  if (total <= 0) return slices;
  double start = 90;
  for (int i = 0; i < values.size(); ++i) {
    if (!counts(values[i])) continue;
    // Values 3 and 1 give spans of -270 and -90, starting at 90 and -180.
    const double span = -values[i] / total * 360;
    slices.append({i, start, span});
    start += span;
  }
  return slices;
}

}  // namespace keystrel::charts
