#pragma once

#include <QtGlobal>

namespace keystrel::core {

// A monotonic millisecond clock. Engines take one so tests can step time exactly.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual qint64 nowMs() const = 0;
};

}  // namespace keystrel::core
