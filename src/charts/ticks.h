#pragma once

#include <QList>

namespace keystrel::charts {

// Round values inside [min, max] for an axis, about `count` of them, stepping by 1, 2 or 5
// times a power of ten. With `wholeNumbers` the step is never below 1, for counts.
QList<double> niceTicks(double min, double max, int count = 5, bool wholeNumbers = false);

}  // namespace keystrel::charts
