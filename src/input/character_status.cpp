/*
 * Keeps typing results as a string of marks parallel to the target text, converting between marks
 * and statuses.
 */
#include "input/character_status.h"

namespace keystrel::input {

QChar markFor(CharacterStatus status) {
  switch (status) {
    case CharacterStatus::Correct:
      return QChar(kCorrectMark);
    case CharacterStatus::Incorrect:
      return QChar(kIncorrectMark);
    // Pending shares the return below the switch, which also covers values outside the enum.
    case CharacterStatus::Pending:
      break;
  }
  return QChar(kPendingMark);
}

CharacterStatus statusAt(QChar mark) {
  if (mark == QChar(kCorrectMark)) return CharacterStatus::Correct;
  if (mark == QChar(kIncorrectMark)) return CharacterStatus::Incorrect;
  return CharacterStatus::Pending;
}

QString pendingStatusString(int count) {
  return count > 0 ? QString(count, QChar(kPendingMark)) : QString();
}

QString setStatusAt(const QString& statusString, int index, CharacterStatus status) {
  if (index < 0 || index >= statusString.size()) return statusString;
  // Only the copy changes: "..." with Correct at 1 gives ".c.", and the caller keeps "...".
  QString changed = statusString;
  changed[index] = markFor(status);
  return changed;
}

}  // namespace keystrel::input
