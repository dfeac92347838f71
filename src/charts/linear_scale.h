#pragma once

namespace keystrel::charts {

// Maps a value range onto a pixel range, either way round (a vertical axis runs from the
// bottom up, so its range is reversed).
struct LinearScale {
  double domainMin = 0;
  double domainMax = 1;
  double rangeMin = 0;
  double rangeMax = 1;

  // A zero-width domain maps everything to the middle of the range.
  double map(double value) const;
  double invert(double position) const;
};

}  // namespace keystrel::charts
