#pragma once

#include <optional>

namespace keystrel::typing {

// How a finished test stands against the best speed before it.
struct BestComparison {
  bool personalBest = false;
  std::optional<int> behindBy;  // only when there was a best above this speed
  int bestBefore = 0;

  bool operator==(const BestComparison&) const = default;
};

// A zero speed is never a best; a tie neither wins nor trails.
BestComparison compareWithBest(int bestBefore, int wpm);

}  // namespace keystrel::typing
