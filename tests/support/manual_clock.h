#pragma once

#include "core/clock.h"

namespace keystrel::testing {

// A clock that moves only when a test says so.
class ManualClock final : public core::Clock {
 public:
  qint64 nowMs() const override { return m_now; }
  void advance(qint64 ms) { m_now += ms; }
  void set(qint64 ms) { m_now = ms; }

 private:
  qint64 m_now = 0;
};

}  // namespace keystrel::testing
