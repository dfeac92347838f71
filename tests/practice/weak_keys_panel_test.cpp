/*
 * Checks the wording and figures behind the weak keys panel and the report after a round, without
 * building any widgets. Weak keys go in with their accuracy and attempts, and finished sentences
 * and labels come out, so singular forms, missing recommendations and rounding can be checked
 * directly. The layout decides which key and finger a character belongs to. A separate total tells
 * a learner who has typed nothing from one who has no weak keys.
 */
#include "practice/weak_keys_panel.h"

#include <gtest/gtest.h>

#include "practice/weak_keys_report.h"

namespace keystrel::practice {
namespace {

using course::KeyStats;
using course::KeyStatsMap;
using course::WeakKey;

// Closes the hint in both cases below, with or without a recommendation in front of it.
const QString kWhereFrom =
    QStringLiteral("Worked out from every lesson, drill, test and game on this computer.");

TEST(WeakKeysPanel, RecommendsTheRowThatHoldsMostOfThem) {
  const WeakKeysPanel panel = weakKeysPanel({{"e", 80, 20}, {"r", 85, 20}, {"j", 90, 20}}, 60);
  EXPECT_EQ(panel.title, "Your weak keys");
  EXPECT_TRUE(panel.lead.startsWith("3 keys need attention."));
  EXPECT_EQ(panel.recommendedLabel, "Top row drill");
  EXPECT_EQ(panel.recommendedSpokenAs, "Recommended drill: Top row drill");
  EXPECT_EQ(panel.hint,
            "The top row drill holds 2 of these keys (E, R) in a whole-row workout. " + kWhereFrom);
}

// One key takes the singular in both noun and verb. With no category to recommend, the label is
// empty and the hint has no leading sentence or stray space.
TEST(WeakKeysPanel, AKeyNoCategoryHoldsLeavesOnlyTheLastSentence) {
  const WeakKeysPanel panel =
      weakKeysPanel({{"\u00F6", 70, 10}}, 10, keyboard::layoutById(QStringLiteral("de")));
  EXPECT_TRUE(panel.lead.startsWith("1 key needs attention."));
  EXPECT_FALSE(panel.recommended);
  EXPECT_TRUE(panel.recommendedLabel.isEmpty());
  EXPECT_EQ(panel.hint, kWhereFrom);
}

// The key list is empty throughout, so only the total picks the title: 120 means something was
// typed and 0 means nothing was.
TEST(WeakKeysPanel, WithoutWeakKeysItSaysWhetherAnythingWasTyped) {
  EXPECT_EQ(weakKeysPanel({}, 120).title, "No weak keys right now");
  EXPECT_EQ(weakKeysPanel({}, 0).title, "No weak keys yet");
  EXPECT_EQ(nothingToDrill(120).title, "No weak keys to work on");
  EXPECT_EQ(nothingToDrill(0).title, "Nothing to practise yet");
}

TEST(WeakKeysPanel, KeysLightTheirCodeAndNameTheirFinger) {
  const keyboard::KeyboardLayout& de = keyboard::layoutById(QStringLiteral("de"));
  // Codes name positions by the US keyboard, and German swaps y and z, so the key that types z has
  // the code y.
  EXPECT_EQ(weakKeyCode(QStringLiteral("z"), de), "y");
  // A character the layout lacks comes back unchanged as its own code, and has no finger. Callers
  // must allow for the missing finger.
  EXPECT_EQ(weakKeyCode(QStringLiteral("\u00F6"), keyboard::defaultLayout()), "\u00F6");
  EXPECT_EQ(weakKeyFinger(QStringLiteral("j"), de), "Right index");
  EXPECT_FALSE(weakKeyFinger(QStringLiteral("\u00F6"), keyboard::defaultLayout()));
  EXPECT_EQ(roundSummary(1), "1 key in this drill");
  EXPECT_EQ(roundSummary(4), "4 keys in this drill");
}

// Both figures are rounded before they are subtracted, so the change agrees with the numbers
// shown. For r, 85.6 becomes 86 against 85, which reads as down 1 point although the real gap is
// 0.6.
TEST(WeakKeyReport, ComparesTheRoundedFigures) {
  KeyStatsMap drill;
  drill[QStringLiteral("e")] = KeyStats{10, 10, {}};  // 100
  drill[QStringLiteral("r")] = KeyStats{20, 17, {}};  // 85
  drill[QStringLiteral("t")] = KeyStats{8, 7, {}};    // 87.5 rounds to 88
  // A key with no attempts has no accuracy to work out. It is reported as not typed, just like u,
  // which is absent from the drill altogether.
  drill[QStringLiteral("y")] = KeyStats{0, 0, {}};
  drill[QStringLiteral("i")] = KeyStats{10, 9, {}};
  const QList<WeakKeyReportLine> lines = weakKeyReport({{"e", 80.4, 20},
                                                        {"r", 85.6, 20},
                                                        {"t", 86.5, 9},
                                                        {"y", 90, 9},
                                                        {"u", 90, 9},
                                                        {"i", 89.6, 9}},
                                                       drill);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0].before, "Before 80%");
  EXPECT_EQ(lines[0].thisDrill, "This drill 100%");
  EXPECT_EQ(lines[0].change, "Up 20 points");
  EXPECT_EQ(lines[1].change, "Down 1 point");
  EXPECT_EQ(lines[2].change, "Up 1 point");  // halves round up: 87 to 88
  EXPECT_EQ(lines[3].thisDrill, "This drill not typed");
  EXPECT_TRUE(lines[3].change.isEmpty());
  EXPECT_EQ(lines[4].thisDrill, "This drill not typed");
  // 89.6 rounds to 90, the same as 9 right of 10, so the small difference is reported as no
  // change.
  EXPECT_EQ(lines[5].change, "Steady");
}

}  // namespace
}  // namespace keystrel::practice
