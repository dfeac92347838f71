/*
 * Prepares what the Play screen says about the two games: their descriptions, the player's bests
 * and progress, the game to suggest and short count texts. Both saves are reduced to one common
 * shape, so the same code merges level and Challenge bests for either game. Only the descriptions
 * are kept, built once on first use; the rest is worked out from the arguments on each call.
 */
#include "games/play_hub.h"

#include <algorithm>
#include <cmath>

#include "core/iso_date.h"
#include "core/number_format.h"
#include "games/catch_levels.h"
#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "games/rocket_stages.h"

namespace keystrel::games {
namespace {

// Filled by position in catchBests and rocketBests, so the order of the fields matters: swapping
// the two counts would still compile.
struct Played {
  double games = 0;
  ChallengeBests levels;  // the level or stage bests, in the Challenge's shape
  double sessions = 0;
  ChallengeBests challenge;
};

// Merges field by field, so the score, accuracy and streak returned may come from different games.
std::optional<GameBests> bestsOf(const Played& played) {
  const double total = played.games + played.sessions;
  if (total <= 0) return std::nullopt;
  const ChallengeBests none;
  // A side without any games contributes default bests, whatever its save holds.
  const ChallengeBests& levels = played.games > 0 ? played.levels : none;
  const ChallengeBests& challenge = played.sessions > 0 ? played.challenge : none;
  return GameBests{total, std::max(levels.score, challenge.score),
                   std::max(levels.accuracy, challenge.accuracy),
                   std::max(levels.streak, challenge.streak)};
}

template <typename Save>
std::optional<QDateTime> newestDate(const Save& save) {
  // Looks at the first entry only, which relies on the list being kept newest first.
  if (save.recent.isEmpty()) return std::nullopt;
  return core::parseIsoDateTime(save.recent.first().date);
}

}  // namespace

const std::array<PlayGame, 2>& playGames() {
  // recommendedGame returns positions in this array, so the two entries must keep their order.
  static const std::array<PlayGame, 2> games{{
      {shell::ScreenId::CatchLetter,
       QStringLiteral("Catch the Letter"),
       QStringLiteral("Train reaction time and letter accuracy."),
       QStringLiteral("Catch"),
       QStringLiteral("Letters fall from the sky. Press the right key with the right finger "
                      "before one reaches the ground, and the rabbit catches it."),
       QStringLiteral("Reaction and accuracy"),
       {QStringLiteral("Recognising keys quickly"), QStringLiteral("Reaction time"),
        QStringLiteral("Finger accuracy")},
       static_cast<int>(catchLevels().size()),
       QStringLiteral("levels"),
       QStringLiteral("Level 1, %1: %2")
           .arg(catchLevels().first().name, catchLevels().first().summary)},
      {shell::ScreenId::RocketTyping,
       QStringLiteral("Rocket Typing"),
       QStringLiteral("Type to power your rocket through space."),
       QStringLiteral("Launch"),
       QStringLiteral("Every right key is a boost. Type letters and then whole words to fly "
                      "past checkpoints to the Moon, Mars and beyond."),
       QStringLiteral("Typing flow"),
       {QStringLiteral("Continuous typing"), QStringLiteral("Whole words"),
        QStringLiteral("Sustained accuracy")},
       static_cast<int>(rocketStages().size()),
       QStringLiteral("stages"),
       QStringLiteral("Stage 1, %1: %2")
           .arg(rocketStages().first().name, rocketStages().first().summary)},
  }};
  return games;
}

std::optional<GameBests> catchBests(const CatchSave& save) {
  return bestsOf({save.totalGames,
                  {save.bestScore, save.bestAccuracy, save.bestStreak},
                  save.challengeSessions,
                  save.challengeBest});
}

std::optional<GameBests> rocketBests(const RocketSave& save) {
  return bestsOf({save.totalGames,
                  {save.bestScore, save.bestAccuracy, save.bestStreak},
                  save.challengeSessions,
                  save.challengeBest});
}

GameProgress catchProgress(const CatchSave& save) {
  const int total = static_cast<int>(catchLevels().size());
  // Rounded down and held between 1 and the number of levels, so 3.7 shows as 3 and 0 as 1.
  // Clamping comes before the cast, which keeps a huge stored number from overflowing an int.
  const int done =
      static_cast<int>(std::clamp(std::floor(save.unlockedLevel), 1.0, static_cast<double>(total)));
  return {done, total, QStringLiteral("Level %1 of %2 unlocked").arg(done).arg(total)};
}

GameProgress rocketProgress(const RocketSave& save) {
  const int total = static_cast<int>(rocketStages().size());
  // One star completes a stage, and a stage stored with 0 does not count. Entries are counted, not
  // distinct stages, so each stage may appear only once.
  const int done = static_cast<int>(
      std::count_if(save.stageRatings.begin(), save.stageRatings.end(),
                    [](const RocketStageRating& rating) { return rating.rating >= 1; }));
  return {done, total, QStringLiteral("%1 of %2 stages completed").arg(done).arg(total)};
}

int recommendedGame(const CatchSave& catchSave, const RocketSave& rocketSave) {
  const std::optional<QDateTime> caught = newestDate(catchSave);
  const std::optional<QDateTime> flown = newestDate(rocketSave);
  // A game without a date loses to one that has it: with only Rocket Typing played this gives 1.
  if (flown && (!caught || *flown > *caught)) return 1;
  return 0;
}

QString gamesPlayedText(double played) {
  return QStringLiteral("%1 %2 played")
      .arg(core::formatGroupedNumber(played),
           played == 1 ? QStringLiteral("game") : QStringLiteral("games"));
}

// One has a sentence of its own; other counts, 0 included, go into the plural.
QString weakKeysText(int count) {
  if (count == 1) return QStringLiteral("Your typing shows one key that needs more practice.");
  return QStringLiteral("Your typing shows %1 keys that need more practice.").arg(count);
}

}  // namespace keystrel::games
