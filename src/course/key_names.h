#pragma once

#include <QString>
#include <QStringList>

namespace keystrel::course {

// How lesson texts name the semicolon: "semicolon" or "the semicolon".
enum class SemicolonName { Bare, WithArticle };

// A key's character as lesson texts name it: as it is labelled on a US keyboard ("A", "Ö"),
// except the semicolon, which is spelt out.
QString lessonKeyName(const QString& character, SemicolonName semicolon = SemicolonName::Bare);

// "A, S, D and F"; a single name stands alone.
QString nameList(const QStringList& names);

// The names of the characters as a list, as in "A, S, D and F".
QString keyNameList(const QStringList& characters, SemicolonName semicolon = SemicolonName::Bare);

// The names of the characters joined by commas alone: "A, S, D, F".
QString keyNameSeries(const QStringList& characters);

}  // namespace keystrel::course
