/*
 * Checks how the game's saved record is read, repaired, updated and stored. Text goes through
 * storedJson into CatchSave::normalise, which replaces or drops what it can't use, and toJson
 * turns the result back into the record. recordRound takes a save and a round's result and returns
 * the updated save, so tests chain its calls. The last suite puts CatchSaveValue on top of
 * in-memory records, where queued tasks must run before a second value over the same records is
 * checked.
 */
#include "games/catch_save.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "games/catch_save_value.h"
#include "records/storage_keys.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_records.h"

namespace keystrel::games {
namespace {

using records::Json;

// Takes the same route as a record read from storage, so broken text is a legal input here and
// ends up as a default save.
CatchSave saveFrom(const QString& text) {
  return CatchSave::normalise(records::storedJson(text));
}

// For JSON the tests write themselves: the parse result is unwrapped with value(), so the text
// must be well formed.
Json jsonOf(const char* text) {
  return records::parseJsonText(QString::fromUtf8(text)).value();
}

const QDateTime kNow = testing::FixedWallClock().now;

// The result is filled by position, so a change to the order of fields in CatchLevelResult has to
// be followed here. The kind comes from the level table, which keeps it in step with the id; the
// id must exist there.
CatchLevelResult levelResult(int levelId, int stars, CatchStats stats = {}) {
  const CatchLevel& level = *catchLevelById(levelId);
  return {stats, levelId, level.kind, CatchMode::Practice, 100, stars, false};
}

struct NormaliseCase {
  const char* name;
  const char* stored;
  const char* expectedChanges;  // over the default record
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// NormaliseCase. Failures then show the case's name.
void PrintTo(const NormaliseCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchSaveNormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

// The expected record is the default one with the case's changes merged in, so a case lists just
// the fields that differ. In a merge patch a null member deletes its key, but arrays are replaced
// whole, which is why "wpm":null inside "recent" survives as a real null.
TEST_P(CatchSaveNormaliseTest, RepairsFieldByField) {
  Json expected = CatchSave{}.toJson();
  expected.merge_patch(jsonOf(GetParam().expectedChanges));
  EXPECT_EQ(saveFrom(QString::fromUtf8(GetParam().stored)).toJson(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchSaveNormaliseTest,
    ::testing::Values(
        NormaliseCase{"NotJson", "{", "{}"}, NormaliseCase{"List", "[1]", "{}"},
        NormaliseCase{"WrongTypesEverywhere",
                      R"({"version":"x","introSeen":1,"mode":5,"unlockedLevel":"9",)"
                      R"("stars":[1,2],"recent":{"a":1},"challenge":"x","extra":1})",
                      "{}"},
        NormaliseCase{"IntroSeenOnlyWhenTrue", R"({"introSeen":true,"mode":"challenge"})",
                      R"({"introSeen":true,"mode":"challenge"})"},
        NormaliseCase{"Numbers",
                      R"({"unlockedLevel":2.5,"bestScore":-3,"bestAccuracy":140,)"
                      R"("bestStreak":4.5,"totalGames":"7","totalCaught":12})",
                      R"({"unlockedLevel":3,"bestAccuracy":100,"bestStreak":4.5,)"
                      R"("totalCaught":12})"},
        NormaliseCase{"UnlockedLevelAtLeastOneAndNotCapped", R"({"unlockedLevel":99})",
                      R"({"unlockedLevel":99})"},
        NormaliseCase{"UnlockedLevelZero", R"({"unlockedLevel":0})", "{}"},
        NormaliseCase{"Stars", R"({"stars":{"1":2.6,"2":4,"3":"1","4":-1,"5":0,"6":{"a":1}}})",
                      R"({"stars":{"1":3,"5":0}})"},
        NormaliseCase{"RecentEntries",
                      R"({"recent":[{"date":"nope","stars":1},)"
                      R"({"date":"2026-01-02T03:04:05.000Z","stars":5},)"
                      R"({"date":"2026-01-02T03:04:05.000Z","stars":2,"source":"challenge",)"
                      R"("type":"x","difficulty":"hard","duration":90,"seconds":-1,)"
                      R"("targets":4,"wpm":"12","score":30},)"
                      R"({"date":"2026-01-02","stars":1.4,"levelId":3.6,"kind":"words",)"
                      R"("mode":"x","caught":5,"accuracy":101},7]})",
                      R"({"recent":[{"date":"2026-01-02T03:04:05.000Z","score":30,"accuracy":0,)"
                      R"("stars":2,"bestStreak":0,"source":"challenge","type":"letters",)"
                      R"("difficulty":"hard","duration":0,"seconds":0,"targets":4,"words":0,)"
                      R"("wpm":null},)"
                      R"({"date":"2026-01-02","score":0,"accuracy":100,"stars":1,)"
                      R"("bestStreak":0,"source":"level","levelId":4,"kind":"words",)"
                      R"("mode":"practice","caught":5}]})"},
        NormaliseCase{"Challenge",
                      R"({"challenge":{"settings":{"type":"words","duration":"60"},)"
                      R"("best":{"score":50,"accuracy":-2,"wpm":31},"sessions":3}})",
                      R"({"challenge":{"settings":{"type":"words"},)"
                      R"("best":{"score":50,"wpm":31},"sessions":3}})"}));

// Compared as text rather than as Json, so the order of the keys and the way numbers are written
// are pinned too.
TEST(CatchSaveTest, DefaultRecordHasEveryFieldInOrder) {
  EXPECT_EQ(records::jsonText(CatchSave{}.toJson()),
            R"({"version":1,"introSeen":false,"mode":"practice","unlockedLevel":1,)"
            R"("bestScore":0,"bestAccuracy":0,"bestStreak":0,"totalCaught":0,"totalGames":0,)"
            R"("stars":{},"recent":[],"challenge":{"settings":{"type":"letters",)"
            R"("difficulty":"easy","focus":"normal","wordLength":"any","duration":120},)"
            R"("best":{"score":0,"accuracy":0,"streak":0,"targets":0,"wpm":0},"sessions":0}})");
}

TEST(CatchSaveTest, HostileRecordsReadAsRepairedNeverACrash) {
  // Far deeper than any reader allows: the whole record reads as the default.
  EXPECT_EQ(saveFrom(QString(100000, u'[') + QString(100000, u']')), CatchSave{});
  // Nesting that is never closed takes the same path as the balanced brackets above.
  EXPECT_EQ(saveFrom(QStringLiteral("{\"stars\":") + QString(50000, u'{')), CatchSave{});

  // Thousands of entries, huge numbers and nested values where numbers belong.
  Json stored = Json::object();
  stored["unlockedLevel"] = 1e308;
  stored["bestScore"] = 1e308;
  // Forty wraps are shallow enough for the record to be read, so this tests the wrong type in one
  // field: bestStreak falls back to 0 while the other fields are still used.
  Json nested = Json::array();
  for (int depth = 0; depth < 40; ++depth)
    nested = Json::array({nested});
  stored["bestStreak"] = nested;
  Json recent = Json::array();
  for (int i = 0; i < 5000; ++i)
    recent.push_back(Json{{"date", "2026-01-02"}, {"stars", 1}, {"levelId", 1e308}});
  stored["recent"] = recent;
  const CatchSave save = saveFrom(records::jsonText(stored));
  EXPECT_EQ(save.recent.size(), CatchSave::kMostRecent);
  EXPECT_EQ(save.bestStreak, 0);
  EXPECT_TRUE(save.isLevelUnlocked(14));
  // The entries carry no source, so they must hold the level alternative; std::get throws if they
  // don't. A levelId of 1e308 doesn't fit an int and still has to come out as at least 1.
  EXPECT_GE(std::get<CatchLevelEntry>(save.recent.first().details).levelId, 1);
  // What it writes back reads back the same.
  EXPECT_EQ(CatchSave::normalise(save.toJson()), save);
}

// Accuracy is worked out from the stats, not taken from the 100 in the result: 2 characters
// against 10 misses is 2 ÷ 12, written as 16.7.
TEST(CatchRecordRoundTest, ZeroStarRoundWritesItsStarsAndOpensNothing) {
  CatchStats stats;
  stats.caught = 2;
  stats.characters = 2;
  stats.missed = 10;
  stats.score = 24;
  stats.bestStreak = 2;
  const CatchSave save = recordRound(CatchSave{}, levelResult(3, 0, stats), kNow);
  EXPECT_EQ(save.starsFor(3), 0);
  EXPECT_EQ(save.totalGames, 1);
  EXPECT_EQ(save.totalCaught, 2);
  EXPECT_EQ(save.unlockedLevel, 1);
  EXPECT_EQ(save.bestScore, 24);
  ASSERT_EQ(save.recent.size(), 1);
  EXPECT_EQ(records::jsonText(save.toJson()["recent"][0]),
            R"({"date":"2026-12-14T08:51:03.120Z","score":24,"accuracy":16.7,"stars":0,)"
            R"("bestStreak":2,"source":"level","levelId":3,"kind":"letters",)"
            R"("mode":"practice","caught":2})");

  // One star on level 3 opens level 4 directly, although the save had only level 1 open. A later
  // round with no stars doesn't lower the star already earned.
  const CatchSave opened = recordRound(save, levelResult(3, 1), kNow);
  EXPECT_EQ(opened.starsFor(3), 1);
  EXPECT_EQ(opened.unlockedLevel, 4);
  EXPECT_EQ(recordRound(opened, levelResult(3, 0), kNow).starsFor(3), 1);
}

TEST(CatchRecordRoundTest, TheLastLevelOpensNothingBeyondIt) {
  CatchSave save = saveFrom(R"({"unlockedLevel":99})");
  EXPECT_TRUE(save.isLevelUnlocked(14));
  // The stored 99 isn't pulled down to the table's end, and three stars on level 14 don't push 14
  // up to 15.
  EXPECT_EQ(recordRound(save, levelResult(14, 1), kNow).unlockedLevel, 99);
  save = saveFrom(R"({"unlockedLevel":14})");
  EXPECT_EQ(recordRound(save, levelResult(14, 3), kNow).unlockedLevel, 14);
}

// With no target caught the accuracy best stays at 80, although the result claims 100 and the
// entry records 4 ÷ (4 + 2) = 66.7. The score best rises to 40 and the faster 12 wpm stands. The
// entry takes its difficulty from endDifficulty, and 12500 ms becomes 13 seconds.
TEST(CatchRecordRoundTest, ChallengeWithNothingCaughtKeepsTheAccuracyBest) {
  CatchSave save = saveFrom(R"({"challenge":{"best":{"score":10,"accuracy":80,"wpm":12}}})");
  CatchChallengeResult result;
  result.stats.characters = 4;  // letters of words that got away
  result.stats.score = 40;
  result.stats.missed = 2;
  result.settings.type = ChallengeType::Words;
  result.settings.durationSeconds = 60;
  result.endDifficulty = Difficulty::Beginner;
  result.accuracy = 100;
  result.elapsedMs = 12500;
  result.wpm = 4;
  save = recordRound(save, result, kNow);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(save.challengeBest, (ChallengeBests{40, 80, 0, 0, 12}));
  EXPECT_EQ(save.challengeSessions, 1);
  // A challenge counts as a session and leaves the number of level games alone.
  EXPECT_EQ(save.totalGames, 0);
  EXPECT_TRUE(save.stars.isEmpty());
  ASSERT_EQ(save.recent.size(), 1);
  EXPECT_EQ(records::jsonText(save.toJson()["recent"][0]),
            R"({"date":"2026-12-14T08:51:03.120Z","score":40,"accuracy":66.7,"stars":0,)"
            R"("bestStreak":0,"source":"challenge","type":"words","difficulty":"beginner",)"
            R"("duration":60,"seconds":13,"targets":0,"words":0,"wpm":4})");
}

// The score doubles as the round's number. The newest round goes in front, so after 31 rounds the
// list runs from 31 down to 2, while totalGames still counts the one that fell out.
TEST(CatchRecordRoundTest, TheThirtyFirstRoundPushesOutTheOldest) {
  CatchSave save;
  for (int round = 1; round <= 31; ++round) {
    CatchStats stats;
    stats.score = round;
    save = recordRound(save, levelResult(1, 3, stats), kNow);
  }
  ASSERT_EQ(save.recent.size(), 30);
  EXPECT_EQ(save.recent.first().score, 31);
  EXPECT_EQ(save.recent.last().score, 2);
  EXPECT_EQ(save.totalGames, 31);
}

// MemoryRecords is a base class, so it is built before the members that use it. An object named
// records doesn't hide the namespace in records::StorageKeys, because a name before :: is looked
// up among namespaces and types only.
class CatchSaveValueTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  // Reads the store directly, so a test sees what was written and not what a CatchSaveValue holds.
  CatchSave storedSave() {
    return saveFrom(store.readRecord(records::StorageKeys::catchLetter).value_or(QString()));
  }

  // Must stay above value, which is constructed from it; members are built in the order they are
  // declared.
  testing::FixedWallClock clock;
  CatchSaveValue value{records, clock};
};

TEST_F(CatchSaveValueTest, EveryChangeIsWrittenWholeAndSeenEverywhere) {
  CatchSaveValue other{records, clock};
  int changes = 0;
  QObject::connect(&other, &CatchSaveValue::changed, [&changes] { ++changes; });
  value.markIntroSeen();
  value.setMode(CatchMode::Challenge);
  ChallengeSettings settings;
  settings.type = ChallengeType::Mixed;
  value.setChallengeSettings(settings);
  value.recordRound(levelResult(1, 2));
  // Writes and notifications wait as tasks, so the checks below need them run first. The four
  // calls above must reach the other value as four separate changes.
  tasks.runAll();

  const CatchSave save = *value.save();
  EXPECT_TRUE(save.introSeen);
  EXPECT_EQ(save.mode, CatchMode::Challenge);
  EXPECT_EQ(save.challengeSettings, settings);
  EXPECT_EQ(save.recent.first().date, "2026-12-14T08:51:03.120Z");
  EXPECT_TRUE(value.isLevelUnlocked(2));
  EXPECT_EQ(storedSave(), save);
  EXPECT_EQ(*other.save(), save);
  EXPECT_EQ(changes, 4);

  value.clearSave();
  tasks.runAll();
  EXPECT_EQ(*other.save(), CatchSave{});
  // Clearing removes the record itself; it doesn't write a default one in its place.
  EXPECT_FALSE(store.readRecord(records::StorageKeys::catchLetter));
}

}  // namespace
}  // namespace keystrel::games
