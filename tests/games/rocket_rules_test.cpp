/*
 * Checks the rules of a flight as plain calculations: the list of stages, when checkpoints are
 * reached, which letters and words a stage draws on, the distance flown and the streaks that earn
 * praise. Tables feed the checkpoint, pool and distance tests, so a new case there is one more row
 * and needs no new code.
 */
#include <gtest/gtest.h>

#include "games/rocket_flight.h"
#include "games/rocket_stages.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {
namespace {

TEST(RocketStagesTest, TwelveStagesInOrderWithTheirDestinations) {
  const QList<RocketStage>& stages = rocketStages();
  ASSERT_EQ(stages.size(), 12);
  for (int i = 0; i < stages.size(); ++i) {
    EXPECT_EQ(stages.at(i).id, i + 1);
    EXPECT_EQ(stages.at(i).checkpoints.size(), kRocketCheckpoints);
    EXPECT_EQ(stages.at(i).personalised, stages.at(i).id >= 11);
  }
  EXPECT_EQ(rocketStageById(1)->destination(), "Above the Clouds");
  EXPECT_EQ(nextRocketStage(11)->id, 12);
  EXPECT_FALSE(nextRocketStage(12));
  EXPECT_FALSE(rocketStageById(0));
}

struct CheckpointCase {
  int stageTargets;
  QList<int> passedAfter;  // the completed targets at which each checkpoint is reached
};

class RocketCheckpointTest : public ::testing::TestWithParam<CheckpointCase> {};

TEST_P(RocketCheckpointTest, ReachedAtTheRoundedUpThirds) {
  QList<int> passedAfter;
  // Each count is compared with the one before it, so the list holds the targets at which the
  // number of checkpoints goes up.
  for (int targets = 1; targets <= GetParam().stageTargets; ++targets) {
    if (rocketCheckpointsReached(targets, GetParam().stageTargets) >
        rocketCheckpointsReached(targets - 1, GetParam().stageTargets))
      passedAfter.append(targets);
  }
  EXPECT_EQ(passedAfter, GetParam().passedAfter);
}

// For 10 targets the thirds are 3.33, 6.67 and 10, rounded up to 4, 7 and 10. With 6 they are
// whole already and stay 2, 4 and 6.
INSTANTIATE_TEST_SUITE_P(Cases, RocketCheckpointTest,
                         ::testing::Values(CheckpointCase{10, {4, 7, 10}},
                                           CheckpointCase{16, {6, 11, 16}},
                                           CheckpointCase{14, {5, 10, 14}},
                                           CheckpointCase{8, {3, 6, 8}},
                                           CheckpointCase{6, {2, 4, 6}}));

struct PoolCase {
  const char* name;
  int stageId;
  QStringList weakKeys;
  QString layout;
  QStringList lettersStart;
  qsizetype letters;
  QString firstWord;
  qsizetype shortestWord;
  qsizetype longestWord;
  bool fallback;
};

// GoogleTest finds this function by its argument type and prints the case name in a failure
// instead of the raw bytes.
void PrintTo(const PoolCase& c, std::ostream* out) {
  *out << c.name;
}

class RocketPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(RocketPoolTest, BuildsBothPoolsOfTheFlight) {
  const PoolCase& c = GetParam();
  const RocketPools pools =
      rocketStagePools(*rocketStageById(c.stageId), c.weakKeys, keyboard::layoutById(c.layout));
  EXPECT_EQ(pools.letters.mid(0, c.lettersStart.size()), c.lettersStart);
  EXPECT_EQ(pools.letters.size(), c.letters);
  // first() needs a list that is not empty, so the test stops here otherwise.
  ASSERT_FALSE(pools.words.isEmpty());
  EXPECT_EQ(pools.words.first(), c.firstWord);
  qsizetype shortest = 100;
  qsizetype longest = 0;
  for (const QString& word : pools.words) {
    shortest = std::min(shortest, word.size());
    longest = std::max(longest, word.size());
  }
  EXPECT_EQ(shortest, c.shortestWord);
  EXPECT_EQ(longest, c.longestWord);
  EXPECT_EQ(pools.fallback, c.fallback);
}

// Stage 7 has words but no letters. Stage 11 takes its letters from the weak keys; with none,
// stages 11 and 12 both get 8 letters of the home row and set fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, RocketPoolTest,
    ::testing::Values(
        PoolCase{"LaunchPad", 1, {}, "us", {"f", "j", "d", "k"}, 4, "cat", 3, 3, false},
        PoolCase{"HomeThenTop", 3, {}, "us", {"a", "s"}, 18, "cat", 3, 3, false},
        PoolCase{"WordOrbitHasNoLetters", 7, {}, "us", {}, 0, "cat", 3, 4, false},
        PoolCase{"WeakKeys", 11, {"k", "y"}, "us", {"k", "y"}, 2, "kid", 3, 8, false},
        PoolCase{"NoWeakKeysFallsBackToHomeRow",
                 11,
                 {},
                 "us",
                 {"a", "s", "d", "f"},
                 8,
                 "cat",
                 3,
                 3,
                 true},
        PoolCase{"WeakWordsWithoutWeakKeys", 12, {}, "us", {"a"}, 8, "cat", 3, 3, true}));

struct DistanceCase {
  int characters;
  int targets;
  double km;
};

class RocketDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(RocketDistanceTest, ToOneDecimalWithHalvesUp) {
  EXPECT_EQ(rocketDistanceKm(GetParam().characters, GetParam().targets), GetParam().km);
}

// The cases fit 0.05 km for a character and 0.15 km for a target: 3 characters make 0.15, rounded
// up to 0.2, and 7 characters with 3 targets make 0.8.
INSTANTIATE_TEST_SUITE_P(Cases, RocketDistanceTest,
                         ::testing::Values(DistanceCase{10, 10, 2.0}, DistanceCase{0, 0, 0},
                                           DistanceCase{1, 0, 0.1}, DistanceCase{0, 1, 0.2},
                                           DistanceCase{3, 0, 0.2}, DistanceCase{7, 3, 0.8}));

TEST(RocketMilestoneTest, OnlyTheExactStreaks) {
  QStringList texts;
  // All streaks from 0 to 30 are tried, so a fifth milestone in that range would also fail.
  for (int streak = 0; streak <= 30; ++streak) {
    if (isRocketMilestone(streak)) texts.append(rocketMilestoneText(streak));
  }
  EXPECT_EQ(texts, QStringList({"Nice!", "Great!", "On fire!", "Rocket speed!"}));
}

}  // namespace
}  // namespace keystrel::games
