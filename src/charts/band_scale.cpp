/*
 * Divides a range evenly among categories and converts between indices and positions, all by way
 * of bandWidth().
 */
#include "charts/band_scale.h"

#include <cmath>

namespace keystrel::charts {

double BandScale::bandWidth() const {
  return count > 0 ? (rangeMax - rangeMin) / count : 0.0;
}

double BandScale::barWidth() const {
  return bandWidth() * (1 - gapRatio);
}

double BandScale::barStart(int index) const {
  return rangeMin + index * bandWidth() + bandWidth() * gapRatio / 2;
}

double BandScale::centre(int index) const {
  return rangeMin + (index + 0.5) * bandWidth();
}

int BandScale::indexAt(double position) const {
  const double band = bandWidth();
  // The upper end is excluded: with 4 bands over 0 to 100, position 100 would give index 4.
  if (band <= 0 || position < rangeMin || position >= rangeMax) return -1;
  return static_cast<int>(std::floor((position - rangeMin) / band));
}

}  // namespace keystrel::charts
