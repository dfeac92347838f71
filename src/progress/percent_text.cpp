/*
 * Formats values already in percent, not fractions, and appends the sign: 96.5 gives "97%" as a
 * whole percentage.
 */
#include "progress/percent_text.h"

#include "core/rounding.h"
#include "core/number_format.h"

namespace keystrel::progress {

QString oneDecimalPercent(double percent) {
  return core::formatOneDecimal(percent) + QLatin1Char('%');
}

QString wholePercent(double percent) {
  return QString::number(core::roundHalfUp(percent), 'f', 0) + QLatin1Char('%');
}

}  // namespace keystrel::progress
