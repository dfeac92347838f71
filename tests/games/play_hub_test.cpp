/*
 * Checks what the game menu shows from the two saves: stages completed, which game to recommend,
 * combined bests, and sentences with counts. Saves are built in memory with only the fields a case
 * needs, so the remaining fields stand for a player who has not touched them.
 */
#include "games/play_hub.h"

#include <gtest/gtest.h>

#include "games/catch_save.h"
#include "games/rocket_save.h"

namespace keystrel::games {
namespace {

CatchRecentEntry caughtOn(const char* date) {
  CatchRecentEntry entry;
  entry.date = QString::fromLatin1(date);
  return entry;
}

RocketRecentEntry flownOn(const char* date) {
  RocketRecentEntry entry;
  entry.date = QString::fromLatin1(date);
  return entry;
}

TEST(PlayHub, StagesCompletedCountOnlyRatingsOfOneOrMore) {
  RocketSave save;
  // A flight lost in lives mode writes a rating of 0 for its stage.
  save.stageRatings = {{"1", 3}, {"2", 0}, {"3", 1}};
  const GameProgress progress = rocketProgress(save);
  EXPECT_EQ(progress.done, 2);
  EXPECT_EQ(progress.total, 12);
  EXPECT_EQ(progress.label, QStringLiteral("2 of 12 stages completed"));
}

// The result is an index: 0 for the catch game, 1 for the rocket game. Rocket wins only when its
// first entry is strictly newer, so a tie or two empty lists give 0. Only the first entry is read,
// which the 2030 date placed second proves.
TEST(PlayHub, TheGameWithTheNewestEntryIsRecommended) {
  struct Case {
    const char* name;
    const char* caught;  // newest entry, or null for none
    const char* flown;
    int recommended;
  };
  const Case cases[] = {
      {"neither played", nullptr, nullptr, 0},
      {"a newer flight", "2026-05-01T10:00:00.000Z", "2026-05-01T10:00:01.000Z", 1},
      {"a newer round", "2026-05-02T10:00:00.000Z", "2026-05-01T10:00:00.000Z", 0},
      {"the same moment", "2026-05-01T10:00:00.000Z", "2026-05-01T10:00:00.000Z", 0},
      {"only flown", nullptr, "2026-01-01T00:00:00.000Z", 1},
      {"only caught", "2026-01-01T00:00:00.000Z", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CatchSave catchSave;
    RocketSave rocketSave;
    // The newest entry comes first; an older one after it must not count.
    if (c.caught) catchSave.recent = {caughtOn(c.caught), caughtOn("2030-01-01T00:00:00.000Z")};
    if (c.flown) rocketSave.recent = {flownOn(c.flown)};
    EXPECT_EQ(recommendedGame(catchSave, rocketSave), c.recommended);
  }
}

// Without finished level rounds, the level bests are ignored and the challenge bests are shown, so
// 12345 wins over the stray 900. A save with neither kind of play gives no bests at all.
TEST(PlayHub, APlayerOfOnlyChallengesSeesTheirChallengeBests) {
  CatchSave save;
  save.bestScore = 900;  // left from nothing: no level round was played to the end
  save.challengeSessions = 3;
  save.challengeBest.score = 12345;
  save.challengeBest.accuracy = 97.46;
  save.challengeBest.streak = 14;
  const std::optional<GameBests> bests = catchBests(save);
  // Stops the test here if there are no bests, since the lines below dereference the optional.
  ASSERT_TRUE(bests);
  EXPECT_EQ(bests->played, 3);
  EXPECT_EQ(bests->score, 12345);
  EXPECT_EQ(bests->accuracy, 97.46);
  EXPECT_EQ(bests->streak, 14);
  EXPECT_EQ(catchProgress(save).label, QStringLiteral("Level 1 of 14 unlocked"));

  EXPECT_FALSE(catchBests(CatchSave{}));
  // With both kinds played, the counts add up, 2 + 1, and each best is the higher of the two:
  // score 400 over 250, streak 30 from the challenge.
  RocketSave both;
  both.totalGames = 2;
  both.bestScore = 400;
  both.bestAccuracy = 99;
  both.challengeSessions = 1;
  both.challengeBest.score = 250;
  both.challengeBest.streak = 30;
  const std::optional<GameBests> mixed = rocketBests(both);
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->played, 3);
  EXPECT_EQ(mixed->score, 400);
  EXPECT_EQ(mixed->accuracy, 99);
  EXPECT_EQ(mixed->streak, 30);
}

TEST(PlayHub, CountsAndWeakKeysReadInWords) {
  EXPECT_EQ(gamesPlayedText(1), QStringLiteral("1 game played"));
  EXPECT_EQ(gamesPlayedText(1234), QStringLiteral("1,234 games played"));
  EXPECT_EQ(weakKeysText(1), QStringLiteral("Your typing shows one key that needs more practice."));
  EXPECT_EQ(weakKeysText(4), QStringLiteral("Your typing shows 4 keys that need more practice."));
  CatchSave unlockedFar;
  // A stored level beyond the last one is capped at the 14 that exist.
  unlockedFar.unlockedLevel = 99;
  EXPECT_EQ(catchProgress(unlockedFar).done, 14);
}

}  // namespace
}  // namespace keystrel::games
