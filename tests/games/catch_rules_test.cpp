/*
 * Checks the rules that shape a round before play: fall times, the level table, the texts a level
 * may drop, the lanes and the drop curve. Two parameterised suites run tables of cases through
 * levelFallMs and catchLevelPool, and plain tests pin the rest. Cases name their level by id,
 * which the level helper turns into an entry of the table.
 */
#include <gtest/gtest.h>

#include "games/catch_fall.h"
#include "games/catch_levels.h"
#include "keyboard/keyboard_layouts.h"
#include "scripted_random.h"

namespace keystrel::games {
namespace {

// Dereferences the lookup unchecked, so the id must be in the table, 1 to 14; for 0 or 15
// catchLevelById returns nullptr.
const CatchLevel& level(int id) {
  return *catchLevelById(id);
}

struct FallCase {
  int levelId;
  CatchMode mode;
  int length;
  int caught;
  int expectedMs;
};

class LevelFallTest : public ::testing::TestWithParam<FallCase> {};

TEST_P(LevelFallTest, DividesBySpeedAndShortensWithLives) {
  const FallCase& c = GetParam();
  EXPECT_EQ(levelFallMs(level(c.levelId), c.mode, c.length, c.caught), c.expectedMs);
}

// Level 1 in Challenge loses 3 % of its 3750 ms per catch, up to 35 %. Five catches give 3750 ×
// 0.85 = 3187.5, rounded to 3188; twelve would take off 36 % but stop at 2437.5, so 2438, the same
// as forty.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFallTest,
    ::testing::Values(FallCase{1, CatchMode::Practice, 1, 0, 5250},
                      FallCase{1, CatchMode::Practice, 1, 9, 5250},  // relaxed never speeds up
                      FallCase{1, CatchMode::Challenge, 1, 0, 3750},
                      FallCase{1, CatchMode::Challenge, 1, 5, 3188},  // exactly 3187.5
                      FallCase{1, CatchMode::Challenge, 1, 12, 2438},
                      FallCase{1, CatchMode::Challenge, 1, 40, 2438},
                      FallCase{13, CatchMode::Practice, 5, 0, 7913},
                      // Words shorten by at most 25 %: (2600 + 2400) ÷ 1.0 × 0.75.
                      FallCase{9, CatchMode::Challenge, 3, 20, 3750}));

TEST(CatchLevelsTest, FourteenLevelsInOrder) {
  ASSERT_EQ(catchLevels().size(), 14);
  EXPECT_EQ(nextCatchLevel(8)->id, 9);
  EXPECT_EQ(nextCatchLevel(14), nullptr);
  EXPECT_EQ(catchLevelById(0), nullptr);
  EXPECT_EQ(catchLevelById(15), nullptr);
  EXPECT_TRUE(level(8).personalised);
  EXPECT_TRUE(level(14).personalised);
  EXPECT_EQ(level(7).keys.size(), 34);
}

struct PoolCase {
  const char* name;
  int levelId;
  QStringList weakKeys;
  QString layout;
  QStringList expectedStart;
  qsizetype expectedSize;
  bool fallback;
};

void PrintTo(const PoolCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(CatchPoolTest, BuildsTheTargetsOfTheRound) {
  const PoolCase& c = GetParam();
  const CatchPool pool =
      catchLevelPool(level(c.levelId), c.weakKeys, keyboard::layoutById(c.layout));
  // Only the head of the pool is spelled out. mid stops at the end of a shorter pool, so that case
  // fails the comparison instead of reading past the list.
  EXPECT_EQ(pool.texts.mid(0, c.expectedStart.size()), c.expectedStart);
  EXPECT_EQ(pool.texts.size(), c.expectedSize);
  EXPECT_EQ(pool.fallback, c.fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchPoolTest,
    ::testing::Values(
        PoolCase{"LetterLevelOnTheLayout", 1, {}, "us", {"f", "j"}, 2, false},
        // The German layout types "z" where the US one has "y".
        PoolCase{
            "TopRowCarriedOverToGerman", 4, {}, "de", {"q", "w", "e", "r", "t", "z"}, 10, false},
        PoolCase{"WeakKeyLevel", 8, {"x", "q"}, "us", {"x", "q"}, 2, false},
        PoolCase{"WeakKeyLevelFallsBackToHomeRow", 8, {}, "us", {"a", "s", "d", "f"}, 8, true},
        PoolCase{"WordLevel", 10, {"x"}, "us", {"fish", "tree"}, 30, false},
        PoolCase{"WeakWordLevelIgnoresItsLengths", 14, {"y"}, "us", {"toy", "happy"}, 7, false},
        PoolCase{"WeakWordLevelFallsBackToShortWords", 14, {}, "us", {"cat", "dog"}, 30, true}));

TEST(CatchLaneTest, LongerTargetsFallNearerTheMiddle) {
  // The numbers fit 0.5 − h + 2h × draw, with h 0.25 for one letter and 0.03 less for each further
  // one: a draw of 0 at length 3 gives 0.5 − 0.19 = 0.31. Length 8 is down to 0.04, which length
  // 20 keeps.
  testing::ScriptedRandom random({0.0, 0.5, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(drawLane(1, random), 0.25);
  EXPECT_DOUBLE_EQ(drawLane(1, random), 0.5);
  EXPECT_DOUBLE_EQ(drawLane(3, random), 0.31);
  EXPECT_DOUBLE_EQ(drawLane(8, random), 0.46);
  EXPECT_DOUBLE_EQ(laneHalfWidth(20), 0.04);
}

TEST(CatchDropTest, SlowAtFirstThenFaster) {
  EXPECT_EQ(dropFraction(0), 0);
  EXPECT_EQ(dropFraction(1), 1);
  EXPECT_EQ(dropFraction(2), 1);
  EXPECT_LT(dropFraction(0.5), 0.5);
}

}  // namespace
}  // namespace keystrel::games
