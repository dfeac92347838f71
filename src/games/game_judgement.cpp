/*
 * Checks one keystroke against the target's character at the cursor.
 */
#include "games/game_judgement.h"

#include "input/normalise_character.h"

namespace keystrel::games {

GameKeyJudgement judgeGameKey(const QString& text, int cursor, const QString& typed) {
  // The bounds come first: past the end mid() is empty and could match an empty key.
  if (cursor < 0 || cursor >= text.size() ||
      input::normaliseCharacter(typed) != QStringView(text).mid(cursor, 1))
    return {false, cursor, false};
  const int next = cursor + 1;
  return {true, next, next >= text.size()};
}

}  // namespace keystrel::games
