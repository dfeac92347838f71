/*
 * Checks how the saved progress of the rocket game is read, repaired, changed and written. Stored
 * text goes through saveFrom into RocketSave::normalise, which repairs what it can; recordFlight
 * takes a save and a result and returns the updated save; toJson gives the form that is stored.
 * The last fixture runs the same path through RocketSaveValue over records in memory, where the
 * queued tasks are run before the effects are checked. The time is fixed, so dates can be compared
 * as text.
 */
#include "games/rocket_save.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "games/rocket_save_value.h"
#include "records/storage_keys.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_records.h"

namespace keystrel::games {
namespace {

using records::Json;

RocketSave saveFrom(const QString& text) {
  return RocketSave::normalise(records::storedJson(text));
}

Json jsonOf(const char* text) {
  return records::parseJsonText(QString::fromUtf8(text)).value();
}

const QDateTime kNow = testing::FixedWallClock().now;

RocketStageResult stageResult(int stageId, int rating, bool completed, RocketStats stats = {}) {
  RocketStageResult result;
  result.stats = stats;
  result.stageId = stageId;
  result.rating = rating;
  result.completed = completed;
  return result;
}

struct NormaliseCase {
  const char* name;
  const char* stored;
  const char* expectedChanges;  // over the default record
};

void PrintTo(const NormaliseCase& c, std::ostream* out) {
  *out << c.name;
}

class RocketSaveNormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(RocketSaveNormaliseTest, RepairsFieldByField) {
  // The expectation starts from the default record and takes a JSON merge patch, which merges
  // objects key by key, replaces arrays whole and removes a key given as null. The null wpm in the
  // recent entry survives because it sits inside an array.
  Json expected = RocketSave{}.toJson();
  expected.merge_patch(jsonOf(GetParam().expectedChanges));
  EXPECT_EQ(saveFrom(QString::fromUtf8(GetParam().stored)).toJson(), expected);
}

// Unlocked stage 2.5 becomes 3 and accuracy 140 becomes 100, while a number stored as text falls
// back to the default. A stage rating of 2.6 becomes 3, but 4, -1 and text are dropped. A recent
// entry goes entirely when its date is unreadable or its rating is absent or out of range, as with
// 5; otherwise its other fields are repaired one by one, so that duration 90 becomes 0 and
// accuracy 101 becomes 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RocketSaveNormaliseTest,
    ::testing::Values(
        NormaliseCase{"NotJson", "{", "{}"}, NormaliseCase{"List", "[1]", "{}"},
        NormaliseCase{"WrongTypesEverywhere",
                      R"({"version":"x","mode":5,"unlockedStage":"9","stageRatings":[1,2],)"
                      R"("recent":{"a":1},"challenge":"x","extra":1})",
                      "{}"},
        NormaliseCase{"LivesMode", R"({"mode":"lives"})", R"({"mode":"lives"})"},
        NormaliseCase{"UnknownModeIsRelaxed", R"({"mode":"Lives"})", "{}"},
        NormaliseCase{"Numbers",
                      R"({"unlockedStage":2.5,"bestScore":-3,"bestAccuracy":140,)"
                      R"("bestStreak":4.5,"totalGames":"7","totalStars":19})",
                      R"({"unlockedStage":3,"bestAccuracy":100,"bestStreak":4.5,)"
                      R"("totalStars":19})"},
        NormaliseCase{"UnlockedStageAtLeastOneAndNotCapped", R"({"unlockedStage":99})",
                      R"({"unlockedStage":99})"},
        NormaliseCase{"UnlockedStageZero", R"({"unlockedStage":0})", "{}"},
        NormaliseCase{"StageRatings",
                      R"({"stageRatings":{"1":2.6,"2":4,"3":"1","4":-1,"5":0,"6":{"a":1}}})",
                      R"({"stageRatings":{"1":3,"5":0}})"},
        NormaliseCase{"RecentEntries",
                      R"({"recent":[{"date":"nope","rating":1},)"
                      R"({"date":"2026-01-02T03:04:05.000Z","rating":5},)"
                      R"({"date":"2026-01-02T03:04:05.000Z","stars":2},)"
                      R"({"date":"2026-01-02T03:04:05.000Z","rating":2,"source":"challenge",)"
                      R"("type":"x","difficulty":"hard","duration":90,"seconds":-1,)"
                      R"("targets":4,"wpm":"12","score":30,"distanceKm":1.5},)"
                      R"({"date":"2026-01-02","rating":1.4,"stageId":3.6,"source":"x",)"
                      R"("starsCollected":-5,"words":2,"accuracy":101},7]})",
                      R"({"recent":[{"date":"2026-01-02T03:04:05.000Z","score":30,"accuracy":0,)"
                      R"("rating":2,"bestStreak":0,"targets":4,"words":0,"starsCollected":0,)"
                      R"("distanceKm":1.5,"source":"challenge","type":"letters",)"
                      R"("difficulty":"hard","duration":0,"seconds":0,"wpm":null},)"
                      R"({"date":"2026-01-02","score":0,"accuracy":100,"rating":1,)"
                      R"("bestStreak":0,"targets":0,"words":2,"starsCollected":0,)"
                      R"("distanceKm":0,"source":"stage","stageId":4}]})"},
        NormaliseCase{"Challenge",
                      R"({"challenge":{"settings":{"type":"words","duration":"60"},)"
                      R"("best":{"score":50,"accuracy":-2,"wpm":31},"sessions":3}})",
                      R"({"challenge":{"settings":{"type":"words"},)"
                      R"("best":{"score":50,"wpm":31},"sessions":3}})"}));

TEST(RocketSaveTest, DefaultRecordHasEveryFieldInOrder) {
  // Comparing text and not Json values also pins the order of the fields and how numbers are
  // written.
  EXPECT_EQ(records::jsonText(RocketSave{}.toJson()),
            R"({"version":1,"mode":"relaxed","unlockedStage":1,"bestScore":0,)"
            R"("bestAccuracy":0,"bestStreak":0,"totalStars":0,"totalGames":0,)"
            R"("stageRatings":{},"recent":[],"challenge":{"settings":{"type":"letters",)"
            R"("difficulty":"easy","focus":"normal","wordLength":"any","duration":120},)"
            R"("best":{"score":0,"accuracy":0,"streak":0,"targets":0,"wpm":0},"sessions":0}})");
}

TEST(RocketSaveTest, HostileRecordsReadAsRepairedNeverACrash) {
  // Far deeper than any reader allows: the whole record reads as the default.
  EXPECT_EQ(saveFrom(QString(100000, u'[') + QString(100000, u']')), RocketSave{});
  EXPECT_EQ(saveFrom(QStringLiteral("{\"stageRatings\":") + QString(50000, u'{')), RocketSave{});

  Json stored = Json::object();
  // 1e308 is a valid double but far beyond any integer type, so the repair has to limit it before
  // converting. The checks below want stage 12 unlocked and an entry id of at least 1.
  stored["unlockedStage"] = 1e308;
  stored["totalStars"] = 1e308;
  Json nested = Json::array();
  // Forty arrays deep still parses, so here the wrong type is repaired in its own field and the
  // rest of the record survives.
  for (int depth = 0; depth < 40; ++depth)
    nested = Json::array({nested});
  stored["bestStreak"] = nested;
  Json recent = Json::array();
  for (int i = 0; i < 5000; ++i)
    recent.push_back(Json{{"date", "2026-01-02"}, {"rating", 1}, {"stageId", 1e308}});
  stored["recent"] = recent;
  const RocketSave save = saveFrom(records::jsonText(stored));
  EXPECT_EQ(save.recent.size(), RocketSave::kMostRecent);
  EXPECT_EQ(save.bestStreak, 0);
  EXPECT_TRUE(save.isStageUnlocked(12));
  EXPECT_GE(std::get<RocketStageEntry>(save.recent.first().details).stageId, 1);
  // What it writes back reads back the same.
  EXPECT_EQ(RocketSave::normalise(save.toJson()), save);
}

TEST(RocketRecordFlightTest, AFlightLostInModeLivesAddsButNeverOpens) {
  RocketStats stats;
  stats.characters = 5;
  stats.wrong = 3;
  stats.targets = 5;
  stats.stars = 5;
  stats.score = 54;
  stats.bestStreak = 3;
  // The flight has rating 2 but was not completed: the stage's own rating stays 0 and nothing
  // opens, while stars, games and bests count. The recent entry still keeps the 2.
  RocketStageResult lost = stageResult(3, 2, false, stats);
  lost.accuracy = 62.5;
  lost.distanceKm = 1;
  RocketSave save = recordFlight(RocketSave{}, lost, kNow);
  EXPECT_EQ(save.ratingFor(3), 0);
  EXPECT_EQ(save.unlockedStage, 1);
  EXPECT_EQ(save.totalStars, 5);
  EXPECT_EQ(save.totalGames, 1);
  EXPECT_EQ(save.bestScore, 54);
  EXPECT_EQ(save.bestAccuracy, 62.5);
  EXPECT_EQ(records::jsonText(save.toJson()["recent"][0]),
            R"({"date":"2026-12-14T08:51:03.120Z","score":54,"accuracy":62.5,"rating":2,)"
            R"("bestStreak":3,"targets":5,"words":0,"starsCollected":5,"distanceKm":1,)"
            R"("source":"stage","stageId":3})");

  // Completing stage 3 with one star opens stage 4 directly, although only stage 1 was open
  // before.
  save = recordFlight(save, stageResult(3, 1, true), kNow);
  EXPECT_EQ(save.ratingFor(3), 1);
  EXPECT_EQ(save.unlockedStage, 4);
  EXPECT_EQ(save.bestScore, 54);  // a lost flight's score still counts
  save = recordFlight(save, stageResult(3, 3, false), kNow);
  EXPECT_EQ(save.ratingFor(3), 1);
  // A completed flight without a star rates but opens nothing.
  EXPECT_EQ(recordFlight(save, stageResult(5, 0, true), kNow).unlockedStage, 4);
  EXPECT_EQ(recordFlight(saveFrom(R"({"unlockedStage":12})"), stageResult(12, 3, true), kNow)
                .unlockedStage,
            12);
}

TEST(RocketRecordFlightTest, ChallengeFoldsItsBestsAndStars) {
  RocketSave save = saveFrom(R"({"totalStars":4,"challenge":{"best":{"accuracy":80,"wpm":12}}})");
  RocketChallengeResult result;
  result.stats.characters = 4;  // letters of a word not finished
  result.stats.wrong = 1;
  result.stats.score = 40;
  result.stats.stars = 0;
  result.settings.type = ChallengeType::Words;
  result.settings.durationSeconds = 60;
  result.endDifficulty = Difficulty::Beginner;
  result.accuracy = 80;
  result.distanceKm = 0.2;
  // 12,500 ms are stored as 13 seconds, the half rounded up.
  result.elapsedMs = 12500;
  result.wpm = 4;
  save = recordFlight(save, result, kNow);
  // Each best is kept on its own: wpm stays at 12 because 4 is lower, while the score rises to 40.
  // The values stand in the order score, accuracy, streak, targets, wpm.
  EXPECT_EQ(save.challengeBest, (ChallengeBests{40, 80, 0, 0, 12}));
  EXPECT_EQ(save.challengeSessions, 1);
  EXPECT_EQ(save.totalGames, 0);
  EXPECT_EQ(save.totalStars, 4);
  EXPECT_TRUE(save.stageRatings.isEmpty());
  EXPECT_EQ(records::jsonText(save.toJson()["recent"][0]),
            R"({"date":"2026-12-14T08:51:03.120Z","score":40,"accuracy":80,"rating":0,)"
            R"("bestStreak":0,"targets":0,"words":0,"starsCollected":0,"distanceKm":0.2,)"
            R"("source":"challenge","type":"words","difficulty":"beginner",)"
            R"("duration":60,"seconds":13,"wpm":4})");
}

TEST(RocketRecordFlightTest, TheThirtyFirstFlightPushesOutTheOldest) {
  RocketSave save;
  // New flights go in at the front, so after 31 of them the first score is 31, and the flight with
  // score 1 has dropped out. The totals are kept apart from the list: 31 games and 62 stars still
  // count it.
  for (int flight = 1; flight <= 31; ++flight) {
    RocketStats stats;
    stats.score = flight;
    stats.stars = 2;
    save = recordFlight(save, stageResult(1, 3, true, stats), kNow);
  }
  ASSERT_EQ(save.recent.size(), 30);
  EXPECT_EQ(save.recent.first().score, 31);
  EXPECT_EQ(save.recent.last().score, 2);
  EXPECT_EQ(save.totalGames, 31);
  EXPECT_EQ(save.totalStars, 62);
}

class RocketSaveValueTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  RocketSave storedSave() {
    return saveFrom(store.readRecord(records::StorageKeys::rocketTyping).value_or(QString()));
  }

  testing::FixedWallClock clock;
  // Built from clock, so clock has to stay declared above it, as members are set up in that order.
  // Here records is the member inherited from MemoryRecords, while records:: still finds the
  // namespace, because a name before :: ignores objects.
  RocketSaveValue value{records, clock};
};

TEST_F(RocketSaveValueTest, EveryChangeIsWrittenWholeAndSeenEverywhere) {
  // A second value over the same records has to pick up the edits made through the first, without
  // being told by the test.
  RocketSaveValue other{records, clock};
  int changes = 0;
  QObject::connect(&other, &RocketSaveValue::changed, [&changes] { ++changes; });
  value.setMode(RocketMode::Lives);
  ChallengeSettings settings;
  settings.type = ChallengeType::Mixed;
  value.setChallengeSettings(settings);
  value.recordFlight(stageResult(1, 2, true));
  tasks.runAll();

  const RocketSave save = *value.save();
  EXPECT_EQ(save.mode, RocketMode::Lives);
  EXPECT_EQ(save.challengeSettings, settings);
  EXPECT_EQ(save.recent.first().date, "2026-12-14T08:51:03.120Z");
  EXPECT_TRUE(save.isStageUnlocked(2));
  EXPECT_EQ(storedSave(), save);
  EXPECT_EQ(*other.save(), save);
  // One signal for each of the three edits, with none merged or repeated.
  EXPECT_EQ(changes, 3);

  // Clearing takes the record out of the store instead of writing a default one.
  value.clearSave();
  tasks.runAll();
  EXPECT_EQ(*other.save(), RocketSave{});
  EXPECT_FALSE(store.readRecord(records::StorageKeys::rocketTyping));
}

}  // namespace
}  // namespace keystrel::games
