/*
 * Works out how long a target falls, where across the play area it falls, and how its height
 * follows the time. Nothing is kept between calls, so the caller passes in the catches so far and
 * the random source. A longer word gets more time but a narrower band around the middle.
 */
#include "games/catch_fall.h"

#include <algorithm>
#include <cmath>

#include "core/random_source.h"
#include "games/exact_rounding.h"

namespace keystrel::games {
namespace {

struct FallBase {
  int letterMs;
  int wordBaseMs;
  int wordPerCharacterMs;
};

constexpr FallBase kRelaxedFall{4200, 3600, 1100};
constexpr FallBase kWithLivesFall{3000, 2600, 800};

// In percent, so a fall shortened by 15 % of 3750 ms gives exactly 3187.5 and rounds up.
constexpr int kShorterPerCatchPercent = 3;
// At 3 % a catch, letters reach this limit on the 12th catch and words reach theirs on the 9th.
constexpr int kLetterShortestPercent = 35;
constexpr int kWordShortestPercent = 25;

constexpr double kWidestHalfWidth = 0.25;
constexpr double kNarrowerPerCharacter = 0.03;
constexpr double kNarrowestHalfWidth = 0.04;
constexpr double kDropCurve = 1.35;

}  // namespace

// The product is divided only once, so it is rounded only once. A letter with lives after 5
// catches at speed 110 takes 3000 × 85 ÷ 110, or 2318 ms.
int levelFallMs(const CatchLevel& level, CatchMode mode, qsizetype length, int caught) {
  const FallBase& base = mode == CatchMode::Challenge ? kWithLivesFall : kRelaxedFall;
  const bool letters = level.kind == CatchLevelKind::Letters;
  const qint64 baseMs =
      letters ? base.letterMs : base.wordBaseMs + base.wordPerCharacterMs * qint64{length};
  int shorterPercent = 0;
  if (mode == CatchMode::Challenge) {
    const int cap = letters ? kLetterShortestPercent : kWordShortestPercent;
    shorterPercent = std::min<qint64>(cap, qint64{std::max(0, caught)} * kShorterPerCatchPercent);
  }
  // base ÷ (speed ÷ 100) × (100 − shorter) ÷ 100
  return static_cast<int>(
      roundedRatio(baseMs * (100 - shorterPercent), std::max(1, level.fallSpeedPercent)));
}

double laneHalfWidth(qsizetype length) {
  // One character gives 0.25, five give 0.13, and from eight on the lower limit holds.
  return std::max(kNarrowestHalfWidth,
                  kWidestHalfWidth - static_cast<double>(length - 1) * kNarrowerPerCharacter);
}

double drawLane(qsizetype length, core::RandomSource& random) {
  const double halfWidth = laneHalfWidth(length);
  return 0.5 - halfWidth + random.nextDouble() * 2 * halfWidth;
}

double dropFraction(double progress) {
  // The clamp holds a late frame at the ground and keeps negative bases out of pow. Half the time
  // gives about 0.39 of the height.
  return std::pow(std::clamp(progress, 0.0, 1.0), kDropCurve);
}

}  // namespace keystrel::games
