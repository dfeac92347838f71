/*
 * Writes a number of seconds as a clock reading and an ISO date as a short local date, each with a
 * fallback text for input it cannot show.
 */
#include "typing/formatters.h"

#include <algorithm>
#include <cmath>

#include "core/iso_date.h"
#include "core/rounding.h"

namespace keystrel::typing {

QString formatClock(double seconds) {
  // Rounded before it is split, so 59.6 reads "1:00" and not "0:60".
  const double whole = std::max(0.0, core::roundHalfUp(seconds));
  // Infinity has to be caught before the cast, as converting it to an integer is undefined.
  if (!std::isfinite(whole)) return QStringLiteral("0:00");
  const auto total = static_cast<qint64>(whole);
  return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString formatTestDate(const QString& isoDate) {
  const std::optional<QDateTime> moment = core::parseIsoDateTime(isoDate);
  if (!moment) return QStringLiteral("Unknown");
  // English month names whatever the system's language: the program speaks en-GB.
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Converted before the day is read: 23:30 UTC on 14 Dec shows as 15 Dec, 00:30 one hour further
  // east.
  const QDateTime local = moment->toLocalTime();
  return QStringLiteral("%1 %2, %3")
      .arg(local.date().day())
      .arg(QLatin1String(kMonths[local.date().month() - 1]))
      .arg(local.time().toString(QStringLiteral("HH:mm")));
}

}  // namespace keystrel::typing
