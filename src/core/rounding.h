#pragma once

#include <cmath>

namespace keystrel::core {

// Nearest value, halves towards positive infinity (so 2.5 -> 3 and -2.5 -> -2).
// Written without x + 0.5 so 0.49999999999999994 does not round up through float error.
inline double roundHalfUp(double x) {
  if (!std::isfinite(x)) return x;
  const double down = std::floor(x);
  return (x - down >= 0.5) ? down + 1.0 : down;
}

}  // namespace keystrel::core
