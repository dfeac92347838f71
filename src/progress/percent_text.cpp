#include "progress/percent_text.h"

#include "core/rounding.h"
#include "typing/formatters.h"

namespace keystrel::progress {

QString oneDecimalPercent(double percent) {
  return typing::formatOneDecimal(percent) + QLatin1Char('%');
}

QString wholePercent(double percent) {
  return QString::number(core::roundHalfUp(percent), 'f', 0) + QLatin1Char('%');
}

}  // namespace keystrel::progress
