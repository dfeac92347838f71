#pragma once

#include <QString>

namespace keystrel::core {

// The en-GB way of writing a number: thousands grouped with commas and at most three
// decimals, so 1234 -> "1,234" and 97.5 -> "97.5".
QString formatGroupedNumber(double value);

}  // namespace keystrel::core
