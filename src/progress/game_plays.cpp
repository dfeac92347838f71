/*
 * Turns each game's save into the common GamePlay, keeping the recent entries in the order the
 * save has them.
 */
#include "progress/game_plays.h"

#include "games/catch_save.h"
#include "games/rocket_save.h"

namespace keystrel::progress {
namespace {

// Fits both games' entries, as they share date, score and accuracy; the stars come separately
// because one calls them `stars` and the other `rating`.
template <typename Entry>
GameRound roundOf(const Entry& entry, int stars) {
  return {entry.date, entry.score, entry.accuracy, stars};
}

}  // namespace

GamePlay catchLetterPlay(const games::CatchSave& save) {
  GamePlay play{save.totalGames, save.challengeSessions, {}};
  for (const games::CatchRecentEntry& entry : save.recent)
    play.recent.append(roundOf(entry, entry.stars));
  return play;
}

GamePlay rocketTypingPlay(const games::RocketSave& save) {
  GamePlay play{save.totalGames, save.challengeSessions, {}};
  for (const games::RocketRecentEntry& entry : save.recent)
    play.recent.append(roundOf(entry, entry.rating));
  return play;
}

}  // namespace keystrel::progress
