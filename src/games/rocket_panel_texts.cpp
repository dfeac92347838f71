/*
 * Turns a stage, a save or a finished result into the wording that the panels show. The functions
 * keep no state, so the same input gives the same text and they can be called in any order. Stage
 * and Challenge results share the number helpers below, which keeps a score or a distance looking
 * alike in both. The rating picks the praise, and a stage flight that was not completed is dealt
 * with before its rating is looked at.
 */
#include "games/rocket_panel_texts.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "games/difficulty_ladder.h"
#include "typing/formatters.h"

namespace keystrel::games {
namespace {

constexpr int kSampleLetters = 11;
// A pool of 12 letters is shown whole, while 13 shows 11 and counts 2 left out. The gap between
// the two limits means the count of the rest is never just 1.
constexpr int kSampleAllUpTo = 12;
constexpr int kSampleWords = 5;

QString percent(double accuracy) {
  return core::formatOneDecimal(accuracy) + QLatin1Char('%');
}

QString kilometres(double distance) {
  return core::formatOneDecimal(distance) + QStringLiteral(" km");
}

QString count(int n) {
  return core::formatGroupedNumber(n);
}

// Divides as a double, so the part second survives until it is rounded: 89,600 ms becomes 90
// seconds, where integer division would give 89.
QString playingTime(qint64 elapsedMs) {
  return typing::formatClock(std::round(static_cast<double>(elapsedMs) / 1000));
}

// A duration of 0 stands for a Challenge without a time limit, which changes both the title and
// the text of its result.
bool endless(const RocketChallengeResult& result) {
  return result.settings.durationSeconds == 0;
}

}  // namespace

QString rocketModeName(RocketMode mode) {
  return mode == RocketMode::Lives ? QStringLiteral("With lives") : QStringLiteral("Relaxed");
}

QString rocketModeHint(RocketMode mode) {
  return mode == RocketMode::Lives
             ? QStringLiteral("With lives: three lives, and a target with a wrong key costs one.")
             : QStringLiteral("Relaxed: no lives. Every flight reaches its destination.");
}

int openingRocketStage(const RocketSave& save) {
  // The save's stage number is a double without an upper limit, so it is brought down to 12 before
  // the cast; a huge value would not fit an int. A stored 40 opens stage 12, and a number that no
  // stage has opens stage 1.
  const int wanted = static_cast<int>(std::min(save.unlockedStage, 12.0));
  return rocketStageById(wanted) ? wanted : 1;
}

QString rocketStageNote(const RocketStage& stage, bool fallback) {
  if (fallback) {
    return QStringLiteral(
        "No weak keys on record yet, so here is the home row. Play a few rounds and this stage "
        "will learn what you miss.");
  }
  return stage.summary;
}

QString rocketDestinationLine(const RocketStage& stage) {
  // Each arg call fills the lowest marker still open, so the count must come before the
  // destination.
  return QStringLiteral("%1 targets to %2.").arg(stage.targets).arg(stage.destination());
}

RocketStageSample rocketStageSample(const RocketStage& stage, const RocketPools& pools) {
  RocketStageSample sample;
  // A Words stage never shows letters, even when the pool has some. A stage of another kind with
  // an empty letter pool falls through to the words.
  if (stage.kind != RocketStageKind::Words && !pools.letters.isEmpty()) {
    const int total = static_cast<int>(pools.letters.size());
    const int shown = total > kSampleAllUpTo ? kSampleLetters : total;
    sample.items = pools.letters.mid(0, shown);
    sample.more = total - shown;
    return sample;
  }
  sample.letters = false;
  // A pool with fewer than five words gives what it has. The count of the rest stays 0 here, even
  // when more words exist, since it is kept for letters.
  sample.items = pools.words.mid(0, kSampleWords);
  return sample;
}

QList<RocketStageRow> rocketStageRows() {
  // The ids are written out by hand and together cover 1 to 12, the same top stage that
  // openingRocketStage uses. A new stage has to be added here to get a place in a row.
  return {{QStringLiteral("Letters stages"), {1, 2, 3, 4, 5}},
          {QStringLiteral("Words stages"), {6, 7, 8, 9}},
          {QStringLiteral("Missions stages"), {10, 11, 12}}};
}

QString rocketStageButtonName(const RocketStage& stage, const RocketSave& save) {
  QString name = QStringLiteral("Stage %1, %2").arg(stage.id).arg(stage.name);
  if (!save.isStageUnlocked(stage.id)) name += QStringLiteral(", locked");
  const std::optional<int> rating = save.ratingFor(stage.id);
  // No rating and a rating of 0 read the same here: a stage that was tried without earning a star
  // gets no star part in its name.
  if (rating && *rating >= 1) name += QStringLiteral(", %1 stars").arg(*rating);
  return name;
}

QString stageResultTitle(const RocketStageResult& result) {
  // This comes first so that the titles below, which all speak of an arrival, are kept for
  // completed flights.
  if (!result.completed) return QStringLiteral("Out of lives!");
  switch (result.rating) {
    case 3:
      return QStringLiteral("Mission complete!");
    case 2:
      return QStringLiteral("Touchdown!");
    case 1:
      return QStringLiteral("Landed!");
    // Takes a rating of 0, and any value outside 1 to 3 as well.
    default:
      return QStringLiteral("Rough landing!");
  }
}

// Joins a lead with the facts of the flight to a text chosen by its outcome. Both leads end in a
// space, which the join relies on.
QString stageResultText(const RocketStageResult& result, const RocketStage& stage) {
  QString text;
  QString lead;
  if (!result.completed) {
    lead = QStringLiteral("%1 of %2 targets on the way to %3. ")
               .arg(result.stats.targets)
               .arg(stage.targets)
               .arg(stage.destination());
    text = QStringLiteral(
        "The rocket had to turn back this time. Try again and let the guide show you the finger "
        "before you press.");
    return lead + text;
  }
  lead = QStringLiteral("You reached %1. ").arg(stage.destination());
  switch (result.rating) {
    case 3:
      text = QStringLiteral("A clean flight. The right finger, nearly every time.");
      break;
    case 2:
      text = QStringLiteral(
          "You made it. A few wobbles on the way, so take the next one a touch slower.");
      break;
    case 1:
      text =
          QStringLiteral("You got there. Let the hand guide show you the finger before you press.");
      break;
    default:
      text = QStringLiteral(
          "You reached the end, and the next flight will be smoother. Try an earlier stage to warm "
          "up.");
      break;
  }
  return lead + text;
}

QList<ResultTile> stageResultTiles(const RocketStageResult& result) {
  return {{QStringLiteral("Score"), count(result.stats.score)},
          {QStringLiteral("Accuracy"), percent(result.accuracy)},
          {QStringLiteral("Best streak"), count(result.stats.bestStreak)},
          {QStringLiteral("Targets"), count(result.stats.targets)},
          {QStringLiteral("Stars"), count(result.stats.stars)},
          {QStringLiteral("Distance"), kilometres(result.distanceKm)}};
}

QString stageResultNote(const RocketStageResult& result) {
  // Returns an empty string for a flight that turned back and for one that earned a star, so the
  // hint is left to a completed flight rated 0.
  if (!result.completed || result.rating > 0) return {};
  return QStringLiteral(
      "One star opens the next stage. Slow down and let the guide show you the finger first.");
}

bool isNextStageOpen(const RocketSave& save, const RocketStageResult& result) {
  const RocketStage* next = nextRocketStage(result.stageId);
  if (!next) return false;
  // The second half makes the answer right even if the save passed in does not hold this flight
  // yet. With stage 3 just flown for one star and stage 3 still the highest unlocked, 4 <= 3 fails
  // but the flight itself opens stage 4.
  return save.isStageUnlocked(next->id) || (result.completed && result.rating >= 1);
}

QString challengeResultTitle(const RocketChallengeResult& result) {
  return endless(result) ? QStringLiteral("Great flight!") : QStringLiteral("Time's up, pilot!");
}

// The text depends on the rating alone. An endless flight also gets its playing time in front, as
// it has no set length.
QString challengeResultText(const RocketChallengeResult& result) {
  QString text;
  switch (result.rating) {
    case 3:
      text = QStringLiteral("The right finger, nearly every time. That is real typing.");
      break;
    case 2:
      text = QStringLiteral("Most of it clean. Slow down a touch on the keys that wobbled.");
      break;
    case 1:
      text = QStringLiteral(
          "You kept flying. Let the hand guide show you the finger before you press.");
      break;
    default:
      text = QStringLiteral("Try an easier setting next time and build up from there.");
      break;
  }
  if (endless(result))
    return QStringLiteral("You flew for %1. ").arg(playingTime(result.elapsedMs)) + text;
  return text;
}

QStringList challengeBestBadges(const RocketChallengeResult& result) {
  QStringList badges;
  // Badges keep the order of the result's list, and a flight without new bests gives an empty
  // list.
  for (PersonalBest best : result.newBests) {
    switch (best) {
      case PersonalBest::Score:
        badges << QStringLiteral("New best score");
        break;
      case PersonalBest::Accuracy:
        badges << QStringLiteral("New best accuracy");
        break;
      case PersonalBest::Streak:
        badges << QStringLiteral("New best streak");
        break;
      case PersonalBest::Targets:
        badges << QStringLiteral("Most targets yet");
        break;
      case PersonalBest::Wpm:
        badges << QStringLiteral("New best speed");
        break;
    }
  }
  return badges;
}

QList<ResultTile> challengeResultTiles(const RocketChallengeResult& result) {
  // The fourth tile counts targets for a letters Challenge and words for the other types; the
  // tiles around it stay in place.
  const bool letters = result.settings.type == ChallengeType::Letters;
  QList<ResultTile> tiles{{QStringLiteral("Score"), count(result.stats.score)},
                          {QStringLiteral("Accuracy"), percent(result.accuracy)},
                          {QStringLiteral("Best streak"), count(result.stats.bestStreak)},
                          letters
                              ? ResultTile{QStringLiteral("Targets"), count(result.stats.targets)}
                              : ResultTile{QStringLiteral("Words"), count(result.stats.words)},
                          {QStringLiteral("Distance"), kilometres(result.distanceKm)},
                          {QStringLiteral("Time"), playingTime(result.elapsedMs)}};
  // The speed is optional, so the tile goes on the end only when there is a value: six tiles
  // without it, seven with it.
  if (result.wpm)
    tiles.append({QStringLiteral("Speed"), QStringLiteral("%1 wpm").arg(*result.wpm)});
  return tiles;
}

QString challengeResultNote(const RocketChallengeResult& result) {
  QString note = count(result.stats.stars) + QStringLiteral(" stars collected");
  if (result.startDifficulty != result.endDifficulty) {
    note += QStringLiteral(". Difficulty moved from %1 to %2 as you flew")
                .arg(difficultyLevel(result.startDifficulty).name,
                     difficultyLevel(result.endDifficulty).name);
  }
  // The full stop is added last for both forms, which is why neither piece above ends with one.
  return note + QLatin1Char('.');
}

}  // namespace keystrel::games
