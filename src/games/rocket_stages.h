#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include "games/difficulty_ladder.h"
#include "games/game_words.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

enum class RocketStageKind { Letters, Words, Mixed };
// The scenery a stage flies through.
enum class RocketTheme { Sky, Moon, Stars, Mars, Saturn, Deep };
// Relaxed flights have no lives and always arrive; "With lives" has three.
enum class RocketMode { Relaxed, Lives };

QLatin1StringView rocketModeId(RocketMode mode);
QLatin1StringView rocketThemeId(RocketTheme theme);

inline constexpr int kRocketCheckpoints = 3;

// One of the twelve stages of Rocket Typing.
struct RocketStage {
  int id = 1;
  QString name;
  QString summary;
  RocketStageKind kind = RocketStageKind::Letters;
  QStringList keys;  // key positions; empty for word stages and the weak-key stages
  WordLengthRange wordLengths;
  int targets = 0;          // in a flight
  QStringList checkpoints;  // three names, the last being the destination
  RocketTheme theme = RocketTheme::Sky;
  double pace = 1;            // how quickly the rocket's speed settles
  bool personalised = false;  // built from the weak keys

  bool operator==(const RocketStage&) const = default;
  const QString& destination() const { return checkpoints.last(); }
};

const QList<RocketStage>& rocketStages();
// Null for an id not in the table.
const RocketStage* rocketStageById(int id);
// Null after the last stage.
const RocketStage* nextRocketStage(int id);

// The two pools of a stage flight, and whether a weak-key stage stands in the home row for
// want of weak keys.
struct RocketPools {
  QStringList letters;
  QStringList words;
  bool fallback = false;

  bool operator==(const RocketPools&) const = default;
};

// Built from the weak keys (characters of the layout, weakest first) when the flight starts.
RocketPools rocketStagePools(const RocketStage& stage, const QStringList& weakKeys,
                             const keyboard::KeyboardLayout& layout);

// How many of a stage's checkpoints the completed targets have reached: checkpoint i (from 0)
// at ⌈stage targets × (i + 1) ÷ 3⌉.
int rocketCheckpointsReached(int completedTargets, int stageTargets);

// The rocket's pace in a Challenge, by the current difficulty.
double rocketChallengePace(Difficulty difficulty);

}  // namespace keystrel::games
