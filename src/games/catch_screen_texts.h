#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "games/catch_levels.h"
#include "games/challenge_bests.h"
#include "games/difficulty_ladder.h"

namespace keystrel::games {

struct CatchSave;

// What the Catch the Letter screen decides and says, apart from drawing it.

// The level selected when the screen opens: the highest open one, within the table.
int openingCatchLevel(const CatchSave& save);
// Whether a result may offer the level after `levelId`: it exists, and it was open already
// or the round just finished opened it.
bool isNextCatchLevelOpen(int levelId, const CatchSave& save, int starsJustEarned);
// "New skill!" greets a word level until some word level has been finished.
bool showsNewSkill(const CatchLevel& level, const CatchSave& save);

QString catchModeName(CatchMode mode);
QString catchModeHint(CatchMode mode);
// The level intro's note under the title.
QString catchLevelNote(const CatchLevel& level, bool fallback);

// The sample of a level's targets in its intro: at most 12 keys (11 and "and n more" beyond),
// or the first 5 words.
struct CatchLevelSample {
  QString heading;  // "Keys in this level" or "Example words"
  QStringList shown;
  int more = 0;  // keys left out
};
CatchLevelSample catchLevelSample(const CatchLevel& level, const QStringList& pool);
QString moreKeysText(int more);

// A level button's spoken label.
QString catchLevelButtonName(const CatchLevel& level, bool locked, int stars);

struct ResultWords {
  QString title;
  QString text;
};
ResultWords catchLevelResultWords(int stars, CatchLevelKind kind);
ResultWords catchChallengeResultWords(int stars, bool endless, qint64 elapsedMs);
QString catchPersonalBestLabel(PersonalBest best);
// None when the difficulty ended where it began.
std::optional<QString> difficultyMovedText(Difficulty start, Difficulty end);

// The level's place in a round, for the head-up display: the current target's number.
int currentTargetNumber(int finished, int roundLength);
QString livesLabel(int lives);

}  // namespace keystrel::games
