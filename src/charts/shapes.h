#pragma once

#include <QPainterPath>
#include <QRectF>

#include "charts/ring_slices.h"

namespace keystrel::charts {

// Which end of a bar is rounded: the top of a stacked column, or the far end of a bar
// growing to the right.
enum class RoundedEnd { None, Top, Right };

// A bar with the two corners of one end rounded; the radius never exceeds half the bar.
QPainterPath barPath(const QRectF& bar, double radius, RoundedEnd end);

// One part of a ring inside `bounds`, its hole `innerRatio` of the outer radius.
QPainterPath ringSlicePath(const QRectF& bounds, double innerRatio, const RingSlice& slice);

}  // namespace keystrel::charts
