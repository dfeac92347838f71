#pragma once

#include "progress/game_round.h"

namespace keystrel::games {
struct CatchSave;
struct RocketSave;
}  // namespace keystrel::games

namespace keystrel::progress {

// What the progress figures read of each game's save.
GamePlay catchLetterPlay(const games::CatchSave& save);
GamePlay rocketTypingPlay(const games::RocketSave& save);

}  // namespace keystrel::progress
