#pragma once

#include <algorithm>

#include <QList>

#include "typing/passage_random.h"

namespace keystrel::typing {

// An index in [0, count) from one draw; a source that breaks its promise (1, a negative
// number, NaN) still gives a valid index.
inline qsizetype indexBelow(qsizetype count, const FractionSource& random) {
  const double draw = random();
  if (!(draw > 0.0)) return 0;
  if (draw >= 1.0) return count - 1;
  // Rounding can carry a draw just under 1 up to the count itself.
  return std::min(static_cast<qsizetype>(draw * static_cast<double>(count)), count - 1);
}

// Fisher-Yates from the back; the same draws always give the same order.
template <typename T>
QList<T> shuffleList(QList<T> list, const FractionSource& random) {
  for (qsizetype i = list.size() - 1; i >= 1; --i)
    list.swapItemsAt(i, indexBelow(i + 1, random));
  return list;
}

}  // namespace keystrel::typing
