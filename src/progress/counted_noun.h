#pragma once

#include <QString>

namespace keystrel::progress {

// A count in the en-GB convention with its noun, singular for exactly one: "1 test",
// "1,204 tests".
QString countedNoun(double count, const QString& singular, const QString& plural);

}  // namespace keystrel::progress
