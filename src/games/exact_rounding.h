#pragma once

#include <QtGlobal>

namespace keystrel::games {

// numerator ÷ denominator to the nearest whole number, halves up, worked out in integers so
// that an exact half is never lost to binary fractions. The denominator must be above 0.
qint64 roundedRatio(qint64 numerator, qint64 denominator);

// Whole words per minute, five characters to the word; 0 without characters or time.
int gameWordsPerMinute(qint64 characters, qint64 elapsedMs);

// part ÷ whole as a percentage to one decimal; 100 when the whole is 0.
double percentToOneDecimal(qint64 part, qint64 whole);

}  // namespace keystrel::games
