#pragma once

#include <functional>

#include <QLatin1StringView>

namespace keystrel::games {

// The game sounds an engine asks for; the screen plays them by name, silent while sound is off.
enum class GameSound {
  Spawn,
  Correct,
  CorrectCharacter,
  Wrong,
  Setback,
  Streak,
  LevelComplete,
  NewBest,
  Button,  // the panels' buttons
};

// The sound's name in the game sound catalogue.
QLatin1StringView gameSoundName(GameSound sound);

using PlayGameSound = std::function<void(GameSound)>;

}  // namespace keystrel::games
