#pragma once

#include <QString>

namespace keystrel::games {

// One keystroke against a target: a wrong key never moves the cursor.
struct GameKeyJudgement {
  bool correct = false;
  int cursor = 0;
  bool complete = false;  // the cursor has reached the end of the target

  bool operator==(const GameKeyJudgement&) const = default;
};

// The typed character, normalised, against the target's character at the cursor; case
// matters, and a cursor at or past the end judges every key wrong.
GameKeyJudgement judgeGameKey(const QString& text, int cursor, const QString& typed);

}  // namespace keystrel::games
