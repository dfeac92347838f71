/*
 * Turns streaks and keystroke counts into bonus points, an accuracy percentage and stars, keeping
 * no state between calls.
 */
#include "games/game_scoring.h"

#include "course/record_updates.h"

namespace keystrel::games {
namespace {

struct StreakBonus {
  int streak;
  int points;
};

// Highest streak first, since the lookup stops at the first row reached: a streak of 7 misses 10
// and earns 5.
constexpr StreakBonus kStreakBonuses[] = {{10, 10}, {5, 5}, {3, 2}};

}  // namespace

int streakBonusPoints(int streak) {
  for (const StreakBonus& bonus : kStreakBonuses) {
    if (streak >= bonus.streak) return bonus.points;
  }
  return 0;
}

int targetBonus(int streak, qsizetype length) {
  return (length > 1 ? GameScoring::kWordComplete : 0) + streakBonusPoints(streak);
}

double gameAccuracy(int good, int wrong, int missed) {
  // Widened before adding, so large counts cannot overflow an int.
  const qint64 total = qint64{good} + wrong + missed;
  if (total <= 0) return 100.0;
  // One division of exact integers, so a whole percentage such as 95 comes out exactly.
  return static_cast<double>(qint64{good} * 100) / static_cast<double>(total);
}

int gameStars(int good, int wrong, int missed) {
  return course::starsForAccuracy(gameAccuracy(good, wrong, missed));
}

}  // namespace keystrel::games
