#pragma once

#include <QString>

namespace keystrel::records {

// nlohmann's strings are strict UTF-8, so a surrogate without its partner cannot live in
// them. Inside a JSON value such a unit is held as a mark (U+FDD0) and a private-use unit
// (U+E000 + its offset from U+D800); a real U+FDD0 is held as two marks. JSON texts carry
// the unit as a \u escape, as JavaScript writes it.

// Whether a JSON text holds anything that markLoneSurrogates would change.
bool mayHoldLoneSurrogates(const QString& jsonText);
// The JSON text with every lone surrogate (raw or escaped) and every mark inside its
// strings replaced by their marked form, ready for the strict parser.
QString markLoneSurrogates(const QString& jsonText);

// A text as it is held inside a JSON value, and back.
QString markedText(const QString& text);
QString unmarkedText(const QString& marked);
// A dumped JSON text with each marked surrogate written as its \u escape.
QString escapedMarks(const QString& dumped);

}  // namespace keystrel::records
