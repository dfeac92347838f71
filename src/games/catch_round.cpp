/*
 * Matches milestone streaks by equality, so a streak beyond 10 gives false.
 */
#include "games/catch_round.h"

namespace keystrel::games {

bool isCatchMilestone(int streak) {
  return streak == 3 || streak == 5 || streak == 10;
}

}  // namespace keystrel::games
