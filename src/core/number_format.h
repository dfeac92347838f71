#pragma once

#include <QString>

namespace keystrel::core {

// The en-GB way of writing a number: thousands grouped with commas and at most three
// decimals, so 1234 -> "1,234" and 97.5 -> "97.5".
QString formatGroupedNumber(double value);

// At most one decimal, halves up: 100 -> "100", 97.46 -> "97.5", 99.96 -> "100".
QString formatOneDecimal(double value);

}  // namespace keystrel::core
