#pragma once

#include <QChar>
#include <QString>

namespace keystrel::input {

// One mark per character of the target text: "." pending, "c" correct, "x" incorrect.
enum class CharacterStatus { Pending, Correct, Incorrect };

inline constexpr char16_t kPendingMark = u'.';
inline constexpr char16_t kCorrectMark = u'c';
inline constexpr char16_t kIncorrectMark = u'x';

QChar markFor(CharacterStatus status);

// Any mark other than "c" or "x" reads as pending.
CharacterStatus statusAt(QChar mark);

// n pending marks; empty for n of 0 or less.
QString pendingStatusString(int count);

// The string with the mark at index replaced; unchanged when index is outside it.
QString setStatusAt(const QString& statusString, int index, CharacterStatus status);

}  // namespace keystrel::input
