/*
 * Picks a readable name for a character, trying the fixed names first and the general capital rule
 * last.
 */
#include "keyboard/key_label.h"

#include "keyboard/typeable_characters.h"

namespace keystrel::keyboard {

QString keyLabel(const QString& character, const KeyboardLayout& layout) {
  if (character == QLatin1StringView(" ")) return QStringLiteral("Space");
  if (character == QLatin1StringView("`")) return QStringLiteral("Backtick");
  if (character == QLatin1StringView("\\")) return QStringLiteral("Backslash");
  if (character == QLatin1StringView("'")) return QStringLiteral("Apostrophe");
  if (!singleCodePoint(character)) return character;
  // The capital of "ı" is "I", whose small letter is "i", so the round trip below would reject it.
  if (character == QStringView(u"\u0131")) return QStringLiteral("I");
  if (character == QLatin1StringView("i") && layout.id == QLatin1StringView("tr"))
    return QStringLiteral("\u0130");
  const QString upper = character.toUpper();
  // The capital must lead back to the same character: "ß" gives the two letters "SS" and "µ" a
  // Greek capital, so both stay as they are.
  if (singleCodePoint(upper) && upper.toLower() == character) return upper;
  return character;
}

}  // namespace keystrel::keyboard
