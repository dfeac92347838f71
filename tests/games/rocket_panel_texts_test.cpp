/*
 * Checks the wording and tiles shown after a stage or a challenge, and the texts about stages
 * before a launch. Each test fills a result or a save by hand and compares the full text, so a
 * changed phrase has to be changed here too. Some tests go on altering the same object, and their
 * later checks rest on the values set before.
 */
#include "games/rocket_panel_texts.h"

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {
namespace {

// Fixes the stage to number 1 and leaves the fields not named here at their defaults; 10 targets
// is the full length of that stage.
RocketStageResult stageResult(bool completed, int rating, int targets = 10) {
  RocketStageResult result;
  result.stageId = 1;
  result.completed = completed;
  result.rating = rating;
  result.stats.targets = targets;
  return result;
}

TEST(RocketStageResultTextTest, EveryCaseHasItsTitleAndText) {
  struct Case {
    bool completed;
    int rating;
    const char* title;
    const char* text;
  };
  const RocketStage& stage = *rocketStageById(1);
  for (const Case& c : {
           // A lost flight gets its own title even with rating 3, so completion counts before the
           // rating.
           Case{false, 3, "Out of lives!",
                "4 of 10 targets on the way to Above the Clouds. The rocket had to turn back this "
                "time. Try again and let the guide show you the finger before you press."},
           Case{true, 3, "Mission complete!",
                "You reached Above the Clouds. A clean flight. The right finger, nearly every "
                "time."},
           Case{true, 2, "Touchdown!",
                "You reached Above the Clouds. You made it. A few wobbles on the way, so take the "
                "next one a touch slower."},
           Case{true, 1, "Landed!",
                "You reached Above the Clouds. You got there. Let the hand guide show you the "
                "finger before you press."},
           Case{true, 0, "Rough landing!",
                "You reached Above the Clouds. You reached the end, and the next flight will be "
                "smoother. Try an earlier stage to warm up."},
       }) {
    SCOPED_TRACE(c.title);
    const RocketStageResult result = stageResult(c.completed, c.rating, c.completed ? 10 : 4);
    EXPECT_EQ(stageResultTitle(result), c.title);
    EXPECT_EQ(stageResultText(result, stage), c.text);
    // A note comes with one case only, a completed flight rated 0; the lost flight has none.
    EXPECT_EQ(stageResultNote(result).isEmpty(), !(c.completed && c.rating == 0));
  }
}

TEST(RocketStageResultTextTest, TilesAndTheNextStage) {
  RocketStageResult result = stageResult(true, 3);
  result.stats.score = 12345;
  result.accuracy = 97.25;
  result.stats.bestStreak = 10;
  result.stats.stars = 19;
  result.distanceKm = 0.7;
  // 97.25 is exact in binary, so it is a true half and shows that halves round up to 97.3. The
  // extra parentheses keep the commas in the braces from being read as further macro arguments.
  EXPECT_EQ(stageResultTiles(result), (QList<ResultTile>{{"Score", "12,345"},
                                                         {"Accuracy", "97.3%"},
                                                         {"Best streak", "10"},
                                                         {"Targets", "10"},
                                                         {"Stars", "19"},
                                                         {"Distance", "0.7 km"}}));
  RocketSave save;
  EXPECT_TRUE(isNextStageOpen(save, result));  // this flight opened it
  // Neither half is enough on its own: rating 0 on a completed flight or rating 3 on a lost one
  // opens nothing.
  EXPECT_FALSE(isNextStageOpen(save, stageResult(true, 0)));
  EXPECT_FALSE(isNextStageOpen(save, stageResult(false, 3)));
  save.unlockedStage = 2;
  EXPECT_TRUE(isNextStageOpen(save, stageResult(false, 0)));
  RocketStageResult last = result;
  last.stageId = 12;
  EXPECT_FALSE(isNextStageOpen(save, last));
}

TEST(RocketLaunchTextTest, StageButtonsSamplesAndTheOpeningStage) {
  RocketSave save;
  save.unlockedStage = 2;
  // A stored rating of 0 adds no stars to the name, and stage 3 is locked because it lies above
  // the unlocked 2.
  save.stageRatings = {{"1", 2}, {"2", 0}};
  EXPECT_EQ(rocketStageButtonName(*rocketStageById(1), save), "Stage 1, Launch Pad, 2 stars");
  EXPECT_EQ(rocketStageButtonName(*rocketStageById(2), save), "Stage 2, First Flight");
  EXPECT_EQ(rocketStageButtonName(*rocketStageById(3), save), "Stage 3, Star Field, locked");
  EXPECT_EQ(openingRocketStage(save), 2);
  // A save may hold a number beyond the last stage, so the opening stage is capped at 12.
  save.unlockedStage = 40;
  EXPECT_EQ(openingRocketStage(save), 12);

  const keyboard::KeyboardLayout& us = keyboard::defaultLayout();
  const RocketStage& every = *rocketStageById(4);
  const RocketPools pools = rocketStagePools(every, {}, us);
  // The sample shows 11 letters and counts the rest, so a pool of 18 would leave 7. This check
  // first makes sure that the pool is long enough to be cut.
  ASSERT_GT(pools.letters.size(), 12);
  const RocketStageSample letters = rocketStageSample(every, pools);
  EXPECT_TRUE(letters.letters);
  EXPECT_EQ(letters.items, pools.letters.mid(0, 11));
  EXPECT_EQ(letters.more, pools.letters.size() - 11);
  const RocketStage& launch = *rocketStageById(1);
  EXPECT_EQ(rocketStageSample(launch, rocketStagePools(launch, {}, us)),
            (RocketStageSample{true, {"f", "j", "d", "k"}, 0}));
  const RocketStage& words = *rocketStageById(6);
  const RocketStageSample example = rocketStageSample(words, rocketStagePools(words, {}, us));
  EXPECT_FALSE(example.letters);
  EXPECT_EQ(example.items.size(), 5);
  EXPECT_EQ(rocketDestinationLine(launch), "10 targets to Above the Clouds.");
  EXPECT_TRUE(rocketStageNote(*rocketStageById(11), true).startsWith("No weak keys on record"));
}

TEST(RocketChallengeResultTextTest, TitleTextBadgesTilesAndNote) {
  RocketChallengeResult result;
  result.settings.type = ChallengeType::Words;
  // Duration 0 is a flight without a time limit: the title follows the rating and the text opens
  // with the time flown. 83,400 ms are 83.4 s, shown as 1:23 with the fraction dropped.
  result.settings.durationSeconds = 0;
  result.elapsedMs = 83'400;
  result.rating = 2;
  result.stats.words = 12;
  result.stats.stars = 21;
  result.wpm = 31;
  result.startDifficulty = Difficulty::Easy;
  result.endDifficulty = Difficulty::Medium;
  result.newBests = {PersonalBest::Score, PersonalBest::Wpm};
  EXPECT_EQ(challengeResultTitle(result), "Great flight!");
  EXPECT_EQ(challengeResultText(result),
            "You flew for 1:23. Most of it clean. Slow down a touch on the keys that wobbled.");
  EXPECT_EQ(challengeBestBadges(result), (QStringList{"New best score", "New best speed"}));
  const QList<ResultTile> tiles = challengeResultTiles(result);
  ASSERT_EQ(tiles.size(), 7);
  EXPECT_EQ(tiles.at(3), (ResultTile{"Words", "12"}));
  EXPECT_EQ(tiles.at(5), (ResultTile{"Time", "1:23"}));
  EXPECT_EQ(tiles.at(6), (ResultTile{"Speed", "31 wpm"}));
  EXPECT_EQ(challengeResultNote(result),
            "21 stars collected. Difficulty moved from Easy to Medium as you flew.");

  // Turning the same result into a timed flight swaps the title and takes the time flown out of
  // the text. Without wpm the speed tile goes, leaving 6, and with equal start and end difficulty
  // the note is just the stars.
  result.settings.durationSeconds = 60;
  result.settings.type = ChallengeType::Letters;
  result.wpm.reset();
  result.endDifficulty = Difficulty::Easy;
  EXPECT_EQ(challengeResultTitle(result), "Time's up, pilot!");
  EXPECT_EQ(challengeResultText(result),
            "Most of it clean. Slow down a touch on the keys that wobbled.");
  EXPECT_EQ(challengeResultTiles(result).at(3).label, "Targets");
  EXPECT_EQ(challengeResultTiles(result).size(), 6);
  EXPECT_EQ(challengeResultNote(result), "21 stars collected.");
}

}  // namespace
}  // namespace keystrel::games
