#pragma once

#include <QList>
#include <QString>

namespace keystrel::progress {

// What the progress figures read of one recent round (or Challenge session) kept in a game's
// save, newest first there.
struct GameRound {
  QString date;  // ISO 8601
  double score = 0;
  double accuracy = 0;  // percent, one decimal
  int stars = 0;        // 0 to 3: Catch the Letter's stars, Rocket Typing's rating

  bool operator==(const GameRound&) const = default;
};

// How much a game has been played, as its save counts it.
struct GamePlay {
  double finishedRounds = 0;     // level rounds or stage flights played to the end
  double challengeSessions = 0;  // Challenge sessions
  QList<GameRound> recent;       // at most the 30 newest, newest first

  bool operator==(const GamePlay&) const = default;
};

// Finished rounds and Challenge sessions together.
double timesPlayed(const GamePlay& play);

}  // namespace keystrel::progress
