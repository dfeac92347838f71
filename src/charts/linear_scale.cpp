/*
 * Interpolates linearly between a domain and a range, the two methods being each other's inverse
 * unless a span is zero.
 */
#include "charts/linear_scale.h"

namespace keystrel::charts {

double LinearScale::map(double value) const {
  const double span = domainMax - domainMin;
  if (span == 0) return (rangeMin + rangeMax) / 2;
  // Nothing is clamped: with domain 0 to 10 and range 100 to 0, the value 12 maps to -20.
  return rangeMin + (value - domainMin) / span * (rangeMax - rangeMin);
}

double LinearScale::invert(double position) const {
  const double span = rangeMax - rangeMin;
  if (span == 0) return (domainMin + domainMax) / 2;
  return domainMin + (position - rangeMin) / span * (domainMax - domainMin);
}

}  // namespace keystrel::charts
