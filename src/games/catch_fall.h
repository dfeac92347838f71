#pragma once

#include <QtGlobal>

#include "games/catch_levels.h"

namespace keystrel::core {
class RandomSource;
}

namespace keystrel::games {

// How long a target of that length takes to fall in a level round, after `caught` catches:
// with lives, each catch shortens the fall by 3 %, up to 35 % for letters and 25 % for words.
int levelFallMs(const CatchLevel& level, CatchMode mode, qsizetype length, int caught);

// Half the width of the band a target of that length falls in, as a fraction of the play
// area: longer words keep nearer the middle.
double laneHalfWidth(qsizetype length);
// The horizontal centre of a target's fall, from one draw.
double drawLane(qsizetype length, core::RandomSource& random);

// The drawn height fallen, 0 to 1, at a progress of 0 to 1: slow at first, then faster.
double dropFraction(double progress);

}  // namespace keystrel::games
