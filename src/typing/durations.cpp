/*
 * Checks, parses and words test lengths. A typed amount passes a strict pattern, is converted to
 * seconds and rounded, and only then meets isValidDuration, so the limits apply to the rounded
 * value. The remaining functions turn whole seconds back into an amount or a label.
 */
#include "typing/durations.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "core/rounding.h"

namespace keystrel::typing {

// Both limits are included: 15 and 3600 pass, 15.5 fails as a fraction.
bool isValidDuration(double seconds) {
  return std::isfinite(seconds) && std::floor(seconds) == seconds && seconds >= kShortestTest &&
         seconds <= kLongestTest;
}

bool isStandardDuration(int seconds) {
  return std::find(kStandardLengths.cbegin(), kStandardLengths.cend(), seconds) !=
         kStandardLengths.cend();
}

std::variant<int, QString> parseDuration(const QString& amount, LengthUnit unit) {
  // Digits, optionally a full stop and more digits: no sign, exponent or decimal comma.
  static const QRegularExpression kNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
  const QString trimmed = amount.trimmed();
  if (!kNumber.match(trimmed).hasMatch()) return kLengthOutOfRange;
  bool ok = false;
  const double number = trimmed.toDouble(&ok);
  // A long enough run of digits matches the pattern yet overflows a double.
  if (!ok || !std::isfinite(number)) return kLengthOutOfRange;
  // Rounded before the range check: 0.245 minutes is 14.7 seconds and passes as 15, while 0.24
  // minutes is 14.4 and is refused as 14.
  const double seconds = core::roundHalfUp(unit == LengthUnit::Minutes ? number * 60 : number);
  if (!isValidDuration(seconds)) return kLengthOutOfRange;
  return static_cast<int>(seconds);
}

// Minutes are used only when they come out whole: 120 gives "2" minutes, 90 stays "90" seconds.
LengthAmount durationToAmount(int seconds) {
  if (seconds % 60 == 0) return {QString::number(seconds / 60), LengthUnit::Minutes};
  return {QString::number(seconds), LengthUnit::Seconds};
}

QString shortDurationLabel(int seconds) {
  if (seconds < 60) return QStringLiteral("%1s").arg(seconds);
  const int rest = seconds % 60;
  const QString minutes = QStringLiteral("%1m").arg(seconds / 60);
  return rest == 0 ? minutes : QStringLiteral("%1 %2s").arg(minutes).arg(rest);
}

QString longDurationLabel(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  QStringList parts;
  if (minutes > 0)
    parts.append(minutes == 1 ? QStringLiteral("1 minute")
                              : QStringLiteral("%1 minutes").arg(minutes));
  // Zero seconds are named only when there are no minutes: 0 gives "0 seconds", 60 just "1
  // minute".
  if (rest > 0 || minutes == 0)
    parts.append(rest == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(rest));
  return parts.join(QLatin1Char(' '));
}

}  // namespace keystrel::typing
