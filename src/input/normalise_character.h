#pragma once

#include <QString>

namespace keystrel::input {

// Curly quotes, en and em dashes and the ellipsis become the plain characters a keyboard
// types; every other character is returned as it is. Every comparison of a typed character
// with an expected one goes through this.
QString normaliseCharacter(const QString& character);
QChar normaliseCharacter(QChar character);

}  // namespace keystrel::input
