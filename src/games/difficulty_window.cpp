/*
 * Measures accuracy over a run of finished targets as the difference between two count snapshots,
 * and steps the difficulty by it.
 */
#include "games/difficulty_window.h"

#include "games/game_scoring.h"

namespace keystrel::games {

double windowAccuracy(const GameCounts& before, const GameCounts& after) {
  const int good = after.characters - before.characters;
  const int wrong = after.wrong - before.wrong;
  const int missed = after.missed - before.missed;
  if (good + wrong + missed <= 0) return 100.0;
  return gameAccuracy(good, wrong, missed);
}

void DifficultyWindow::reset(const GameCounts& now) {
  m_start = now;
  m_targets = 0;
}

Difficulty DifficultyWindow::countTarget(const GameCounts& now, Difficulty current) {
  if (++m_targets < kTargetsPerWindow) return current;
  const Difficulty stepped = stepDifficulty(current, windowAccuracy(m_start, now));
  // The next window opens on the very counts this one closed with, so no keystroke falls between
  // them or counts twice.
  reset(now);
  return stepped;
}

}  // namespace keystrel::games
