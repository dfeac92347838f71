#pragma once

#include <QString>

namespace keystrel::progress {

// "97.5%": at most one decimal.
QString oneDecimalPercent(double percent);

// "97%": rounded to a whole number, halves up.
QString wholePercent(double percent);

}  // namespace keystrel::progress
