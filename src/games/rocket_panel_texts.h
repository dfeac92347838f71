#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "games/result_tile.h"
#include "games/rocket_flight.h"
#include "games/rocket_save.h"
#include "games/rocket_stages.h"

namespace keystrel::games {

// What the Rocket Typing panels say, worked out from the stages, the save and a result.

QString rocketModeName(RocketMode mode);
QString rocketModeHint(RocketMode mode);

// The stage chosen when the screen opens: the highest one unlocked.
int openingRocketStage(const RocketSave& save);

// The launch panel's note: the stage's summary, or the home-row fallback of a weak-key stage.
QString rocketStageNote(const RocketStage& stage, bool fallback);
// "10 targets to Above the Clouds."
QString rocketDestinationLine(const RocketStage& stage);

// A taste of the stage: its letters (the first 11 and a count of the rest when there are more
// than 12), or its first five words.
struct RocketStageSample {
  bool letters = true;  // key caps; otherwise example words
  QStringList items;
  int more = 0;  // letters left out

  bool operator==(const RocketStageSample&) const = default;
};
RocketStageSample rocketStageSample(const RocketStage& stage, const RocketPools& pools);

// The three rows of stage buttons.
struct RocketStageRow {
  QString label;  // "Letters stages"
  QList<int> stageIds;
};
QList<RocketStageRow> rocketStageRows();
// "Stage 3, Star Field, locked" or "Stage 1, Launch Pad, 2 stars".
QString rocketStageButtonName(const RocketStage& stage, const RocketSave& save);

QString stageResultTitle(const RocketStageResult& result);
QString stageResultText(const RocketStageResult& result, const RocketStage& stage);
QList<ResultTile> stageResultTiles(const RocketStageResult& result);
// The hint under a completed flight that opened nothing; empty otherwise.
QString stageResultNote(const RocketStageResult& result);
// Whether "Next stage" can be flown now: it exists and is unlocked, or this flight opened it.
bool isNextStageOpen(const RocketSave& save, const RocketStageResult& result);

QString challengeResultTitle(const RocketChallengeResult& result);
QString challengeResultText(const RocketChallengeResult& result);
QStringList challengeBestBadges(const RocketChallengeResult& result);
QList<ResultTile> challengeResultTiles(const RocketChallengeResult& result);
QString challengeResultNote(const RocketChallengeResult& result);

}  // namespace keystrel::games
