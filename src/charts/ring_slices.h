#pragma once

#include <QList>

namespace keystrel::charts {

// One part of a ring chart, in degrees as QPainter measures them (0 at three o'clock,
// counter-clockwise positive).
struct RingSlice {
  int index = 0;  // which value it shows
  double startDegrees = 0;
  double spanDegrees = 0;  // negative: the ring runs clockwise

  bool operator==(const RingSlice&) const = default;
};

// The parts of a ring for the values, starting at the top and running clockwise; values
// that are zero, negative or not finite get no part.
QList<RingSlice> ringSlices(const QList<double>& values);

}  // namespace keystrel::charts
