#pragma once

#include <QString>

#include "core/number_format.h"

namespace keystrel::typing {

// "m:ss": minutes unpadded and uncapped, seconds two digits; negatives read as 0:00.
QString formatClock(double seconds);

// Shared with the course's announcements, so it lives with the other number formats.

// "14 Dec, 08:51" in local time, or "Unknown" when the text is not a date.
QString formatTestDate(const QString& isoDate);

}  // namespace keystrel::typing
