/*
 * Maps each game sound to a fixed string; the views point at literals, so they stay valid for the
 * whole run.
 */
#include "games/game_sound.h"

namespace keystrel::games {

QLatin1StringView gameSoundName(GameSound sound) {
  switch (sound) {
    case GameSound::Spawn:
      return QLatin1StringView("spawn");
    case GameSound::Correct:
      return QLatin1StringView("correct");
    case GameSound::CorrectCharacter:
      return QLatin1StringView("correctCharacter");
    case GameSound::Wrong:
      return QLatin1StringView("wrong");
    case GameSound::Setback:
      return QLatin1StringView("setback");
    case GameSound::Streak:
      return QLatin1StringView("streak");
    case GameSound::LevelComplete:
      return QLatin1StringView("levelComplete");
    case GameSound::NewBest:
      return QLatin1StringView("newBest");
    case GameSound::Button:
      return QLatin1StringView("button");
  }
  // Reached only by a value outside the enumeration; without a default case the compiler can warn
  // about an unnamed sound.
  return {};
}

}  // namespace keystrel::games
