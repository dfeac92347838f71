/*
 * Turns a count of good out of total into a bounded percentage.
 */
#include "input/accuracy.h"

#include <algorithm>
#include <cmath>

namespace keystrel::input {

double accuracyPercent(double good, double total) {
  // The negated test also catches a NaN total.
  if (!(total > 0)) return 100.0;
  const double percent = good / total * 100.0;
  if (!std::isfinite(percent)) return 100.0;
  // 5 good of 4 would be 125 and becomes 100.
  return std::clamp(percent, 0.0, 100.0);
}

}  // namespace keystrel::input
