#pragma once

#include <algorithm>
#include <cmath>

#include <QList>

#include "typing/passage_random.h"

namespace keystrel::typing {

// Fisher-Yates from the back; the same draws always give the same order.
template <typename T>
QList<T> shuffleList(QList<T> list, const FractionSource& random) {
  for (qsizetype i = list.size() - 1; i >= 1; --i) {
    // The clamp only matters for a source that breaks its promise and returns 1.
    const auto j = std::min(static_cast<qsizetype>(std::floor(random() * double(i + 1))), i);
    list.swapItemsAt(i, std::max<qsizetype>(j, 0));
  }
  return list;
}

}  // namespace keystrel::typing
