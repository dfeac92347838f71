/*
 * Checks how statistics per key are added up by finger, then by hand, and how the weakest finger
 * is chosen from them. The first test starts from key statistics and the US layout; the later ones
 * are given finger rows directly, so each step can fail on its own. The texts built from those
 * rows are checked alongside.
 */
#include "progress/finger_rows.h"

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "progress/typing_tab_texts.h"
#include "progress_fixtures.h"

namespace keystrel::progress {
namespace {

using keyboard::Finger;

// The left index finger gets f and g: 20 attempts and 1 wrong, since g's 14 correct count as no
// more than its 10 attempts, so 95%. The é has no finger on this layout, and a was never
// attempted, so neither adds a row.
TEST(FingerRowsTest, SumAFingersKeysInFingerOrderAndLeaveOutKeysWithoutOne) {
  const QList<FingerRow> rows = fingerRows(keyStatsOf({{" ", 30, 29},
                                                       {"j", 10, 8},
                                                       {"f", 10, 9},
                                                       {"g", 10, 14},
                                                       {"\u00E9", 10, 0},
                                                       {"a", 0, 0}}),
                                           us());
  EXPECT_EQ(rows, (QList<FingerRow>{{Finger::LeftIndex, 20, 1, 95},
                                    {Finger::RightIndex, 10, 2, 80},
                                    {Finger::Thumb, 30, 1, 100.0 * 29 / 30}}));
}

// The right hand's accuracy comes from the summed counts: 2 wrong of 40 is 95%, whereas averaging
// 80 and 100 would give 90. The thumb's 25 wrong would pull that down if it were counted.
TEST(HandRowsTest, LeaveTheThumbAndHandsWithoutAttemptsOut) {
  const QList<FingerRow> fingers{{Finger::RightIndex, 10, 2, 80},
                                 {Finger::RightPinky, 30, 0, 100},
                                 {Finger::Thumb, 50, 25, 50}};
  const QList<HandRow> hands = handRows(fingers);
  EXPECT_EQ(hands, (QList<HandRow>{{keyboard::Hand::Right, 40, 2, 95}}));
  EXPECT_EQ(handRowsDescription(hands), QStringLiteral("Right hand 95%"));
  EXPECT_EQ(handRowsDescription({}), QStringLiteral("Which finger causes the most trouble."));
  // Percentages are rounded to one decimal, and a whole number is shown without one.
  EXPECT_EQ(handRowsDescription({{keyboard::Hand::Left, 3, 1, 100.0 * 2 / 3}, hands[0]}),
            QStringLiteral("Left hand 66.7%, Right hand 95%"));
}

struct WeakestCase {
  const char* name;
  QList<FingerRow> fingers;
  std::optional<Finger> weakest;
};

void PrintTo(const WeakestCase& c, std::ostream* out) {
  *out << c.name;
}

class WeakestFingerTest : public ::testing::TestWithParam<WeakestCase> {};

TEST_P(WeakestFingerTest, NeedsEightAttemptsAndAWrongOne) {
  const WeakestCase& c = GetParam();
  const std::optional<FingerRow> weakest = weakestFinger(c.fingers);
  // Stops the test on a mismatch, so the dereference of the expected finger below is reached only
  // when both hold a value.
  ASSERT_EQ(weakest.has_value(), c.weakest.has_value());
  if (weakest) {
    EXPECT_EQ(weakest->finger, *c.weakest);
  }
}

// Accuracy decides among fingers with at least eight attempts. One wrong of 10 and two of 20 are
// both 90%, so the finger with 20 attempts wins; with equal attempts as well, the earlier finger
// does.
INSTANTIATE_TEST_SUITE_P(
    Fingers, WeakestFingerTest,
    ::testing::Values(
        WeakestCase{"SevenAllWrongIsTooFew", {{Finger::LeftPinky, 7, 7, 0}}, std::nullopt},
        WeakestCase{"EightAllWrong", {{Finger::LeftPinky, 8, 8, 0}}, Finger::LeftPinky},
        WeakestCase{"SevenAllWrongBesideAFairerFinger",
                    {{Finger::LeftPinky, 7, 7, 0}, {Finger::RightIndex, 20, 1, 95}},
                    Finger::RightIndex},
        WeakestCase{"NothingWrongIsNotWeak", {{Finger::LeftRing, 50, 0, 100}}, std::nullopt},
        WeakestCase{"MoreAttemptsWinATie",
                    {{Finger::LeftRing, 10, 1, 90}, {Finger::RightRing, 20, 2, 90}},
                    Finger::RightRing},
        WeakestCase{"FirstInFingerOrderWinsAFullTie",
                    {{Finger::LeftRing, 10, 1, 90}, {Finger::RightRing, 10, 1, 90}},
                    Finger::LeftRing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FingerRowsSummaryTest, JoinsEveryFingerBySentences) {
  // A finger with nothing wrong is still listed, and thousands are grouped with a comma.
  EXPECT_EQ(fingerRowsSummary({{Finger::LeftIndex, 1200, 3, 99.75}, {Finger::Thumb, 12, 0, 100}}),
            QStringLiteral("Left index: 3 wrong of 1,200. Thumb: 0 wrong of 12"));
}

}  // namespace
}  // namespace keystrel::progress
