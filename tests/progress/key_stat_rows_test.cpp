/*
 * Checks the figures worked out from the recorded counts of each key: the rows of the key table,
 * the totals over all keys, and the short list of difficult keys. keyStatsOf supplies the records,
 * keyStatRows turns them into sorted rows, and difficultKeys and the table's show-all toggle work
 * on from those rows. The first suite feeds one record through all of these, so that they agree on
 * how many keystrokes were wrong.
 */
#include "progress/key_stat_rows.h"

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "progress/key_totals.h"
#include "progress/typing_tab_texts.h"
#include "progress_fixtures.h"

namespace keystrel::progress {
namespace {

QStringList keysOf(const QList<KeyStatRow>& rows) {
  QStringList keys;
  for (const KeyStatRow& row : rows)
    keys.append(row.key);
  return keys;
}

// The attempts and correct fields are the record's input; wrong and accuracy are what every figure
// should then report.
struct OverCountCase {
  const char* name;
  double attempts;
  double correct;
  double wrong;
  double accuracy;
};

void PrintTo(const OverCountCase& c, std::ostream* out) {
  *out << c.name;
}

class CorrectAboveAttemptsTest : public ::testing::TestWithParam<OverCountCase> {};

// A record may hold more right keystrokes than attempts; no figure may then go negative or
// above 100.
TEST_P(CorrectAboveAttemptsTest, ReadsAsAtMostTheAttempts) {
  const OverCountCase& c = GetParam();
  const course::KeyStatsMap stats = keyStatsOf({{"f", c.attempts, c.correct}});

  const QList<KeyStatRow> rows = keyStatRows(stats, us());
  ASSERT_EQ(rows.size(), 1);
  // The corrected count is attempts less wrong. For 25 right of 10 that is 10 - 0 = 10, and for -3
  // right of 10 it is 10 - 10 = 0, so the result stays between zero and the attempts.
  EXPECT_EQ(rows[0].correct, c.attempts - c.wrong);
  EXPECT_EQ(rows[0].wrong, c.wrong);
  EXPECT_DOUBLE_EQ(rows[0].accuracy, c.accuracy);

  const KeyTotals totals = keyTotals(stats);
  EXPECT_EQ(totals, (KeyTotals{c.attempts, c.attempts - c.wrong, c.wrong, c.accuracy}));
  EXPECT_EQ(mistakeCoverage(stats).wrong, c.wrong);
  // The key counts as difficult exactly when something was wrong, so an excess of right keystrokes
  // must not put it on the list.
  EXPECT_EQ(difficultKeys(rows).isEmpty(), c.wrong == 0);
  EXPECT_EQ(correctShares(totals), (CorrectShares{c.accuracy, 100 - c.accuracy}));
}

INSTANTIATE_TEST_SUITE_P(KeyStats, CorrectAboveAttemptsTest,
                         ::testing::Values(OverCountCase{"FarAbove", 10, 25, 0, 100},
                                           OverCountCase{"OneAbove", 10, 11, 0, 100},
                                           OverCountCase{"Equal", 10, 10, 0, 100},
                                           OverCountCase{"NegativeCorrect", 10, -3, 10, 0},
                                           OverCountCase{"Below", 10, 7, 3, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no attempts there is nothing to divide by, and accuracy is then 100. hasRecordedKeystrokes
// is what tells this apart from a real perfect score.
TEST(KeyTotalsTest, AreFullyAccurateWithNoKeystroke) {
  const KeyTotals totals = keyTotals(keyStatsOf({{"f", 0, 0}}));
  EXPECT_EQ(totals, (KeyTotals{0, 0, 0, 100}));
  EXPECT_FALSE(hasRecordedKeystrokes(totals));
  EXPECT_EQ(correctShares(totals), (CorrectShares{100, 0}));
}

TEST(KeyStatRowsTest, LeaveOutKeysNeverAttemptedAndNameFingersOnTheLayout) {
  const QList<KeyStatRow> rows =
      keyStatRows(keyStatsOf({{"f", 10, 9}, {"q", 0, 0}, {"\u00E9", 4, 4}}), us());
  // An assertion, because the lines below index both rows.
  ASSERT_EQ(keysOf(rows), (QStringList{"f", "\u00E9"}));
  EXPECT_EQ(rows[0].finger, keyboard::Finger::LeftIndex);
  // The US layout has no key for é: it was recorded on another layout.
  EXPECT_EQ(rows[1].finger, std::nullopt);
}

// Least accurate first: k at 20%, then the four keys at 50%, then z at 100%. Among the four, a
// leads with 20 attempts against 10, and the key text settles the rest.
TEST(KeyStatRowsTest, OrderByAccuracyThenAttemptsThenCollatedKeyText) {
  // é ties with e and f; collated it falls between them, though its code comes after z.
  const QList<KeyStatRow> rows = keyStatRows(keyStatsOf({{"z", 10, 10},
                                                         {"f", 10, 5},
                                                         {"\u00E9", 10, 5},
                                                         {"e", 10, 5},
                                                         {"a", 20, 10},
                                                         {"k", 10, 2}}),
                                             us());
  EXPECT_EQ(keysOf(rows), (QStringList{"k", "a", "e", "\u00E9", "f", "z"}));
}

// Eleven keys have something wrong: d, a, b and the eight added below. Ten are kept, so p, last by
// key text among those with one wrong, drops off. d leads a and b because 1 right of 4 is 25%
// against their 90%.
TEST(DifficultKeysTest, OrderByWrongThenAccuracyThenKeyTextAndKeepTen) {
  QList<KeyFixture> keys{{"s", 10, 10}, {"d", 4, 1}, {"b", 30, 27}, {"a", 30, 27}};
  // Eight more keys with one wrong attempt each, named out of order.
  for (const char* key : {"p", "o", "n", "m", "l", "k", "j", "i"})
    keys.append({key, 50, 49});
  const QList<KeyStatRow> difficult = difficultKeys(keyStatRows(keyStatsOf(keys), us()));
  // s has nothing wrong; d, a and b have 3 wrong, d least accurate and a and b tied.
  EXPECT_EQ(keysOf(difficult), (QStringList{"d", "a", "b", "i", "j", "k", "l", "m", "n", "o"}));
}

// The table is cut to ten rows until it is expanded, and the toggle gives the full count, not the
// two rows that are hidden.
TEST(KeyPerformanceTest, TwelveKeysShowTenAndOfferAllTwelve) {
  QList<KeyFixture> keys;
  for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
    keys.append({key, 10, 9});
  const int rows = static_cast<int>(keyStatRows(keyStatsOf(keys), us()).size());
  ASSERT_EQ(rows, 12);
  EXPECT_EQ(keyPerformanceRowsShown(rows, false), 10);
  EXPECT_EQ(keyPerformanceToggleText(rows, false), QStringLiteral("Show all 12"));
  EXPECT_EQ(keyPerformanceRowsShown(rows, true), 12);
  EXPECT_EQ(keyPerformanceToggleText(rows, true), QStringLiteral("Show fewer"));
}

// Ten is the boundary: everything already fits, so there is no toggle text at all.
TEST(KeyPerformanceTest, TenKeysNeedNoToggle) {
  EXPECT_EQ(keyPerformanceRowsShown(10, false), 10);
  EXPECT_EQ(keyPerformanceToggleText(10, false), std::nullopt);
}

}  // namespace
}  // namespace keystrel::progress
