/*
 * Counts milliseconds from the clock's own construction, so readings compare only within one
 * instance.
 */
#pragma once

#include <QElapsedTimer>

#include "core/clock.h"

namespace keystrel::platform {

class MonotonicClock final : public core::Clock {
 public:
  MonotonicClock() { m_timer.start(); }
  qint64 nowMs() const override { return m_timer.elapsed(); }

 private:
  QElapsedTimer m_timer;
};

}  // namespace keystrel::platform
