#pragma once

#include <QString>

namespace keystrel::keyboard {

// Lower-cases by the Turkish rule: "I" becomes the dotless "ı" and "İ" the plain "i"; every
// other character follows Unicode's default mapping.
QString turkishLower(const QString& text);

// True when a key's two characters are the small and capital form of one letter, so the
// key is printed with the capital alone. Both Turkish i keys count ("ı" with "I", "i" with
// "İ").
bool isCasePair(const QString& lower, const QString& upper);

}  // namespace keystrel::keyboard
