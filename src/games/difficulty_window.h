#pragma once

#include "games/difficulty_ladder.h"

namespace keystrel::games {

// The running counts a difficulty window compares. A game without misses leaves them 0.
struct GameCounts {
  int characters = 0;
  int wrong = 0;
  int missed = 0;

  bool operator==(const GameCounts&) const = default;
};

// The accuracy between two snapshots of the counts; 100 when nothing happened in between.
double windowAccuracy(const GameCounts& before, const GameCounts& after);

// The stepping of a Challenge's difficulty: every tenth finished target compares the
// accuracy since the window opened and opens a new one.
class DifficultyWindow {
 public:
  static constexpr int kTargetsPerWindow = 10;

  void reset(const GameCounts& now);
  // Counts one finished target and gives the difficulty from the next target on.
  Difficulty countTarget(const GameCounts& now, Difficulty current);

 private:
  GameCounts m_start;
  int m_targets = 0;
};

}  // namespace keystrel::games
