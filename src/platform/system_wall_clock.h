/*
 * Answers the wall clock interface with the system's current time, in UTC.
 */
#pragma once

#include "core/wall_clock.h"

namespace keystrel::platform {

class SystemWallClock final : public core::WallClock {
 public:
  QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

}  // namespace keystrel::platform
