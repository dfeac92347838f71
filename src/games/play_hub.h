#pragma once

#include <array>
#include <optional>

#include <QString>
#include <QStringList>

#include "shell/screens.h"

namespace keystrel::games {

struct CatchSave;
struct RocketSave;

// One game as the Play screen offers it.
struct PlayGame {
  shell::ScreenId screen;
  QString title;
  QString tagline;
  QString action;
  QString description;
  QString skill;
  QStringList trains;
  int steps = 0;
  QString stepNoun;
  QString firstStep;
};

// Catch the Letter, then Rocket Typing.
const std::array<PlayGame, 2>& playGames();

// A game's bests over its levels or stages and its Challenges; none before its first game.
struct GameBests {
  double played = 0;
  double score = 0;
  double accuracy = 0;
  double streak = 0;
};

// How far the player has come through a game's levels or stages.
struct GameProgress {
  int done = 0;
  int total = 0;
  QString label;
};

std::optional<GameBests> catchBests(const CatchSave& save);
std::optional<GameBests> rocketBests(const RocketSave& save);
GameProgress catchProgress(const CatchSave& save);
GameProgress rocketProgress(const RocketSave& save);

// The game whose newest entry is the latest (Catch the Letter on equal dates and when
// neither has been played), as its index in playGames().
int recommendedGame(const CatchSave& catchSave, const RocketSave& rocketSave);

// "1 game played", "12 games played".
QString gamesPlayedText(double played);
// "Your typing shows one key that needs more practice." and the like.
QString weakKeysText(int count);

}  // namespace keystrel::games
