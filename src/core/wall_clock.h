#pragma once

#include <QDateTime>

namespace keystrel::core {

// The calendar time, for the dates records carry. Passed in so tests can fix it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual QDateTime nowUtc() const = 0;
};

}  // namespace keystrel::core
