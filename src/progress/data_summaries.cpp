/*
 * Sums up each saved record as a short text and a flag that says whether it holds anything. The
 * flag is worked out from the record and not from the text, so the two can draw on different
 * fields. Both game summaries ask wasPlayed first, which reduces the save to its play counts.
 */
#include "progress/data_summaries.h"

#include "core/number_format.h"
#include "course/learning_record.h"
#include "course/record_updates.h"
#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "progress/counted_noun.h"
#include "progress/game_plays.h"
#include "typing/test_history.h"
#include "typing/test_settings.h"

namespace keystrel::progress {
namespace {

const QString kNotPlayed = QStringLiteral("Not played yet");

}  // namespace

// The save is converted to a GamePlay so that the rule for adding up plays stays in timesPlayed. A
// save with no finished round and one Challenge session counts as played.
bool wasPlayed(const games::CatchSave& save) {
  return timesPlayed(catchLetterPlay(save)) > 0;
}

bool wasPlayed(const games::RocketSave& save) {
  return timesPlayed(rocketTypingPlay(save)) > 0;
}

RecordSummary historySummary(const typing::TestHistory& history) {
  const auto count = static_cast<double>(history.results().size());
  return {countedNoun(count, QStringLiteral("result"), QStringLiteral("results")), count == 0};
}

RecordSummary learningSummary(const course::LearningRecord& record) {
  const QString text = QStringLiteral("%1, %2").arg(
      countedNoun(course::completedCount(record), QStringLiteral("lesson finished"),
                  QStringLiteral("lessons finished")),
      countedNoun(static_cast<double>(record.keyStats.size()), QStringLiteral("key measured"),
                  QStringLiteral("keys measured")));
  // Achievements and a checkpoint are not in the text but still count as content: a record with
  // just a checkpoint reads "0 lessons finished, 0 keys measured" and is not empty.
  const bool empty = course::completedCount(record) == 0 && record.keyStats.size() == 0 &&
                     record.achievements.isEmpty() && !record.checkpoint;
  return {text, empty};
}

RecordSummary catchSummary(const games::CatchSave& save) {
  if (!wasPlayed(save)) return {kNotPlayed, true};
  // The round count leaves out Challenge sessions, so a save with two sessions and no finished
  // round shows "0 rounds".
  return {QStringLiteral("Level %1 unlocked, %2")
              .arg(core::formatGroupedNumber(save.unlockedLevel),
                   countedNoun(save.totalGames, QStringLiteral("round"), QStringLiteral("rounds"))),
          false};
}

RecordSummary rocketSummary(const games::RocketSave& save) {
  if (!wasPlayed(save)) return {kNotPlayed, true};
  return {
      QStringLiteral("Stage %1 unlocked, %2")
          .arg(core::formatGroupedNumber(save.unlockedStage),
               countedNoun(save.totalGames, QStringLiteral("flight"), QStringLiteral("flights"))),
      false};
}

RecordSummary settingsSummary(const typing::TestSettings& settings) {
  typing::TestSettings withoutStamp = settings;
  // The stamp is cleared on a copy so that it plays no part in the comparison: settings that match
  // the defaults in everything else still count as defaults.
  withoutStamp.updatedAt.reset();
  if (withoutStamp == typing::TestSettings{}) return {QStringLiteral("Using the defaults"), true};
  return {QStringLiteral("Test length, text and practice aids"), false};
}

}  // namespace keystrel::progress
