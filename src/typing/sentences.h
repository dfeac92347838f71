#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::typing {

// Trimmed, with every run of white space made one space.
QString collapseSpaces(const QString& text);

// The sentences of a text, each trimmed. A sentence ends at . ? or ! (maybe followed by one
// closing quote, parenthesis or bracket) where the next one starts with a capital or a digit
// (maybe after an opening quote, parenthesis or bracket), so "9:15. Then" splits and
// "e.g. the" does not.
QStringList splitSentences(const QString& text);

}  // namespace keystrel::typing
