#pragma once

namespace keystrel::charts {

// Splits a pixel range into `count` equal bands, one per category, with a share of each band
// left empty around its bar (half on each side).
struct BandScale {
  int count = 0;
  double rangeMin = 0;
  double rangeMax = 0;
  double gapRatio = 0;  // 0.22 leaves 22 % of every band empty

  double bandWidth() const;
  double barWidth() const;
  double barStart(int index) const;
  double centre(int index) const;
  // The band under a position, or -1 outside the range.
  int indexAt(double position) const;
};

}  // namespace keystrel::charts
