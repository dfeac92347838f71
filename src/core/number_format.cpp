#include "core/number_format.h"

#include <cmath>

#include <QLocale>

#include "core/rounding.h"

namespace keystrel::core {

QString formatGroupedNumber(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  // The locale is named rather than taken from the system: the program speaks en-GB.
  static const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);
  QString text = kBritish.toString(value, 'f', 3);
  while (text.endsWith(QLatin1Char('0')))
    text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  if (text == QLatin1String("-0")) return QStringLiteral("0");
  return text;
}

QString formatOneDecimal(double value) {
  const double rounded = roundHalfUp(value * 10.0) / 10.0;
  if (rounded == std::floor(rounded)) return QString::number(rounded, 'f', 0);
  return QString::number(rounded, 'f', 1);
}

}  // namespace keystrel::core
