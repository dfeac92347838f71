/*
 * Turns ISO 8601 text into a QDateTime and back. One anchored pattern splits the text into date
 * (captures 1 to 3), time (4 to 7) and zone (8). Parsing then checks date, time and offset in turn
 * and returns none at the first that is out of range, while formatting converts to UTC first.
 */
#include "core/iso_date.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace keystrel::core {

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
  static const QRegularExpression kPattern(QStringLiteral(
      R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)"
      R"((Z|z|[+-]\d{2}:?\d{2})?)?$)"));
  const QRegularExpressionMatch match = kPattern.match(text);
  if (!match.hasMatch()) return std::nullopt;

  const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
  if (!date.isValid()) return std::nullopt;
  if (!match.hasCaptured(4)) return QDateTime(date, QTime(0, 0), QTimeZone::utc());

  const QString fraction = match.captured(7);
  // Cuts or pads the fraction to three digits, so ".5" gives 500 ms and ".1239" gives 123, without
  // rounding.
  const int ms =
      fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
  const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                   match.hasCaptured(6) ? match.captured(6).toInt() : 0, ms);
  if (!time.isValid()) return std::nullopt;

  const QString zone = match.captured(8);
  if (zone.isEmpty()) return QDateTime(date, time, Qt::LocalTime);
  if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0) {
    return QDateTime(date, time, QTimeZone::utc());
  }
  QString digits = zone.mid(1);
  digits.remove(QLatin1Char(':'));
  const int hours = digits.left(2).toInt();
  const int minutes = digits.mid(2, 2).toInt();
  if (hours > 23 || minutes > 59) return std::nullopt;
  const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
  // The offset is in seconds east of UTC: "+05:30" becomes "0530", then 5 * 3600 + 30 * 60 =
  // 19800.
  return QDateTime(date, time, QTimeZone(sign * (hours * 3600 + minutes * 60)));
}

QString formatIsoDateTime(const QDateTime& moment) {
  return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

}  // namespace keystrel::core
