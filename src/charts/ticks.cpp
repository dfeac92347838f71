#include "charts/ticks.h"

#include <algorithm>
#include <cmath>

namespace keystrel::charts {

namespace {

// The round step nearest to the raw one: thresholds at the geometric means between 1, 2, 5
// and 10 keep the tick count close to the one asked for.
double niceStep(double raw) {
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double error = raw / power;
  if (error >= std::sqrt(50.0)) return power * 10;
  if (error >= std::sqrt(10.0)) return power * 5;
  if (error >= std::sqrt(2.0)) return power * 2;
  return power;
}

}  // namespace

QList<double> niceTicks(double min, double max, int count, bool wholeNumbers) {
  if (!std::isfinite(min) || !std::isfinite(max) || max < min || count < 1) return {};
  if (max == min) return {min};
  double step = niceStep((max - min) / std::max(1, count - 1));
  if (wholeNumbers) step = std::max(1.0, std::round(step));
  QList<double> ticks;
  const double first = std::ceil(min / step - 1e-9);
  const double last = std::floor(max / step + 1e-9);
  // Rounded to the step's decimals, so 0.1 steps give 0.3 and not 0.30000000000000004.
  const double scale = step < 1 ? std::pow(10.0, std::ceil(-std::log10(step))) : 1.0;
  for (double i = first; i <= last; ++i)
    ticks.append(std::round(i * step * scale) / scale + 0.0);
  return ticks;
}

}  // namespace keystrel::charts
