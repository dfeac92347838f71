#pragma once

#include <functional>

#include <QString>

namespace keystrel::typing {

class PassageStream;

// How much text a test keeps ahead of the cursor.
inline constexpr qsizetype kTextAhead = 1500;

// The text lengthened with texts from `nextText`, one space between them, until at least
// kTextAhead characters lie after the cursor. An empty text from the source ends the filling,
// and so does a cap on the texts taken, so a misbehaving source cannot hang the test.
QString fillAhead(const QString& text, qsizetype cursor, const std::function<QString()>& nextText);
QString fillAhead(const QString& text, qsizetype cursor, PassageStream& stream);

}  // namespace keystrel::typing
