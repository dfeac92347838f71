#pragma once

#include <QString>

namespace keystrel::typing {

// "m:ss": minutes unpadded and uncapped, seconds two digits; negatives read as 0:00.
QString formatClock(double seconds);

// At most one decimal: 100 -> "100", 97.46 -> "97.5", 99.96 -> "100".
QString formatOneDecimal(double value);

// "14 Dec, 08:51" in local time, or "Unknown" when the text is not a date.
QString formatTestDate(const QString& isoDate);

}  // namespace keystrel::typing
