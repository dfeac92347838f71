/*
 * Turns key characters into the wording of lesson texts. Both list functions name every character
 * through lessonKeyName and differ only in how they join the names.
 */
#include "course/key_names.h"

#include "keyboard/key_label.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {
namespace {

QStringList namesOf(const QStringList& characters, SemicolonName semicolon) {
  QStringList names;
  for (const QString& character : characters)
    names.append(lessonKeyName(character, semicolon));
  return names;
}

}  // namespace

QString lessonKeyName(const QString& character, SemicolonName semicolon) {
  if (character == QLatin1String(";")) {
    return semicolon == SemicolonName::WithArticle ? QStringLiteral("the semicolon")
                                                   : QStringLiteral("semicolon");
  }
  // Named as on a US keyboard everywhere, so the Turkish dotted i reads "I" like the others.
  return keyboard::keyLabel(character, keyboard::defaultLayout());
}

QString nameList(const QStringList& names) {
  // No names give an empty text and one name is returned as it is. From two on, the last is joined
  // by "and" with no comma before it: "A and S", then "A, S and D".
  if (names.size() < 2) return names.join(QString());
  return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         names.last();
}

QString keyNameList(const QStringList& characters, SemicolonName semicolon) {
  return nameList(namesOf(characters, semicolon));
}

QString keyNameSeries(const QStringList& characters) {
  return namesOf(characters, SemicolonName::Bare).join(QStringLiteral(", "));
}

}  // namespace keystrel::course
