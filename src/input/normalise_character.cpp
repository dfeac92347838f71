/*
 * The string overload defers to the character one, so a single switch decides both.
 */
#include "input/normalise_character.h"

namespace keystrel::input {

QChar normaliseCharacter(QChar character) {
  switch (character.unicode()) {
    case 0x2018:
    case 0x2019:
      return QLatin1Char('\'');
    case 0x201C:
    case 0x201D:
      return QLatin1Char('"');
    case 0x2013:
    case 0x2014:
      return QLatin1Char('-');
    case 0x2026:
      return QLatin1Char('.');
    default:
      return character;
  }
}

QString normaliseCharacter(const QString& character) {
  // Empty strings and anything longer than one UTF-16 unit, a surrogate pair included, come back
  // untouched.
  if (character.size() != 1) return character;
  return QString(normaliseCharacter(character.at(0)));
}

}  // namespace keystrel::input
