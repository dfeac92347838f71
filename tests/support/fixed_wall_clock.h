/*
 * Gives tests one fixed UTC moment, which stays put until a test assigns `now`.
 */
#pragma once

#include <QTimeZone>

#include "core/wall_clock.h"

namespace keystrel::testing {

class FixedWallClock final : public core::WallClock {
 public:
  QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(8, 51, 3, 120), QTimeZone::utc());
  QDateTime nowUtc() const override { return now; }
};

}  // namespace keystrel::testing
