/*
 * Adds both kinds of play into one total.
 */
#include "progress/game_round.h"

namespace keystrel::progress {

double timesPlayed(const GamePlay& play) {
  return play.finishedRounds + play.challengeSessions;
}

}  // namespace keystrel::progress
