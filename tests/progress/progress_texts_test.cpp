/*
 * Checks the wording and figures of the progress pages without building a widget. Plain structs
 * and key statistics go into the text functions, and the exact sentence, rounded share or missing
 * value is compared. Statistics made by keyStatsOf pass through keyStatRows, fingerRows or
 * keyTotals before they reach an insight or a summary. The tests share no state and can run in any
 * order. The last group settles when a learner counts as having made progress.
 */
#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "progress/games_tab_texts.h"
#include "progress/overview_texts.h"
#include "progress/progress_contents.h"
#include "progress/scatter_points.h"
#include "progress/typing_tab_texts.h"
#include "progress/work_on_insights.h"
#include "progress_fixtures.h"

namespace keystrel::progress {
namespace {

struct ScatterCase {
  int points;
  std::optional<QString> prompt;
};

class ScatterPromptTest : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(ScatterPromptTest, AsksForTheTestsStillMissing) {
  EXPECT_EQ(scatterPromptText(GetParam().points), GetParam().prompt);
}

// Three tests are needed, so the prompt asks for 3 minus the count: 0 gives 3, and 2 gives 1,
// which also turns the noun singular. From 3 on there is no prompt, which is nullopt and not an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Points, ScatterPromptTest,
    ::testing::Values(
        ScatterCase{0, "Complete 3 more typing tests to see how your speed and accuracy relate."},
        ScatterCase{2, "Complete 1 more typing test to see how your speed and accuracy relate."},
        ScatterCase{3, std::nullopt}));

TEST(ScatterPointsTest, OldestFirstAccuracyToOneDecimalWithoutUnplottableTests) {
  // The history runs newest first and the points come back oldest first. The middle result has no
  // number for its accuracy and is dropped, leaving two points. 97.46 becomes 97.5, and 88.25,
  // exactly halfway, goes up to 88.3.
  QList<typing::TestResult> results(3);
  results[0].wpm = 62;
  results[0].accuracy = 97.46;
  results[0].date = "newest";
  results[1].accuracy = std::numeric_limits<double>::quiet_NaN();
  results[2].wpm = 40;
  results[2].accuracy = 88.25;
  results[2].date = "oldest";
  EXPECT_EQ(scatterPoints(results),
            (QList<ScatterPoint>{{40, 88.3, "oldest"}, {62, 97.5, "newest"}}));
  EXPECT_EQ(scatterSummary(2), QStringLiteral("2 tests plotted."));
}

// Flattens the insights so one comparison covers figure, detail and order. The order matters:
// other tests here pick an insight by its position, such as 0 for the key and 2 for the finger.
QStringList details(const QList<Insight>& insights) {
  QStringList texts;
  for (const Insight& insight : insights)
    texts.append(insight.figure + QStringLiteral(" | ") + insight.detail);
  return texts;
}

TEST(WorkOnInsightsTest, WithNothingToPointAtYet) {
  InsightSources sources;
  // Attempts, correct, wrong, percentage. One keystroke is enough for an overall accuracy but too
  // little to judge a key or a finger.
  sources.totals = {1, 1, 0, 100};
  EXPECT_EQ(details(workOnInsights(sources, us())),
            (QStringList{"None yet | Needs more presses", "None yet | Recorded from now on",
                         "None yet | Needs more presses", "100% | 1 keystroke",
                         "No tests | Take a typing test"}));
}

TEST(WorkOnInsightsTest, NameTheWorstOfEach) {
  InsightSources sources;
  sources.weakKeys = {{"f", 86.5, 40}};
  sources.mistakePairs = {{"f", "case", 1, MistakeKind::Case}};
  sources.weakestFinger = FingerRow{keyboard::Finger::LeftIndex, 60, 5, 100.0 * 55 / 60};
  // 1200 of 1234 is 97.245, shown as 97.2%. The finger above has 55 of 60 right, 91.667, shown as
  // 91.7%.
  sources.totals = {1234, 1200, 34, 100.0 * 1200 / 1234};
  sources.history.tests = 1;
  sources.history.averageWpm = 48;
  const QList<Insight> insights = workOnInsights(sources, us());
  EXPECT_EQ(details(insights), (QStringList{"F | 86.5% accurate", "F \u2192 Shift | 1 time",
                                            "Left index | 91.7% accurate",
                                            "97.2% | 1,234 keystrokes", "48 wpm | over 1 test"}));
  EXPECT_EQ(insights[1].spokenFigure, QStringLiteral("F pressed as Shift"));
}

TEST(WorkOnInsightsTest, AnAccurateTypistHearsNothingIsBelowTheMark) {
  // 1,693 clean keystrokes: every key and finger judged, none weak.
  const course::KeyStatsMap stats = keyStatsOf({{"f", 900, 900}, {"j", 793, 793}});
  InsightSources sources;
  sources.totals = keyTotals(stats);
  // The two flags tell "judged and none weak" from "not judged yet". Left unset, with no weak key
  // or finger given, the same insights read "Needs more presses".
  sources.keyJudged = anyKeyJudged(keyStatRows(stats, us()));
  sources.fingerJudged = anyFingerJudged(fingerRows(stats, us()));
  const QList<Insight> insights = workOnInsights(sources, us());
  EXPECT_EQ(insights[0].detail, QStringLiteral("No key is below 96%"));
  EXPECT_EQ(insights[2].detail, QStringLiteral("No finger is below 96%"));
  // Seven presses are too few to judge.
  EXPECT_FALSE(anyKeyJudged(keyStatRows(keyStatsOf({{"f", 7, 7}}), us())));
  EXPECT_FALSE(anyFingerJudged(fingerRows(keyStatsOf({{"f", 7, 7}}), us())));
}

// Rounded to a whole number this would read 96%, the very mark the key falls short of.
TEST(WorkOnInsightsTest, AWeakKeyJustUnderTheMarkKeepsItsDecimal) {
  InsightSources sources;
  sources.weakKeys = {{"f", 95.9, 100}};
  EXPECT_EQ(workOnInsights(sources, us())[0].detail, QStringLiteral("95.9% accurate"));
}

TEST(TypingTabTextsTest, TheRingAndItsListShareOneRoundedFigure) {
  // 63.75% and 36.25% would round to 63.8% and 36.3%, adding up to 100.1%.
  const KeyTotals totals = keyTotals(keyStatsOf({{"f", 400, 255}}));
  // The two shares must add up to 100, so 63.75 is shown as 63.7 beside 36.3. The accuracy insight
  // has to show that same 63.7 and not round for itself.
  EXPECT_EQ(correctShares(totals), (CorrectShares{63.7, 36.3}));
  InsightSources sources;
  sources.totals = totals;
  EXPECT_EQ(workOnInsights(sources, us())[3].figure, QStringLiteral("63.7%"));
  // With nothing typed there is no total to divide by; the shares are then 100 and 0.
  EXPECT_EQ(correctShares(KeyTotals{}), (CorrectShares{100, 0}));
}

TEST(TypingTabTextsTest, SummariesCountInTheBritishWay) {
  // Counts may be fractional: 11,500.5 and 499.5 make up the 12,000, and the half keeps its
  // decimal.
  const KeyTotals totals{12000, 11500.5, 499.5, 0};
  EXPECT_EQ(correctShareSummary(totals),
            QStringLiteral("11,500.5 correct and 499.5 wrong out of 12,000."));
  const course::KeyStatsMap stats = keyStatsOf({{" ", 20, 14}, {";", 10, 9}});
  EXPECT_EQ(difficultKeysSummary(difficultKeys(keyStatRows(stats, us())), us()),
            QStringLiteral("Space: 6 wrong. ;: 1 wrong"));
}

TEST(OverviewTextsTest, OneTestReadsSingular) {
  const QList<typing::ChartPoint> one{{"1", 41, 96.5, "2026-03-01T10:00:00.000Z"}};
  typing::HistoryStats stats;
  stats.tests = 1;
  stats.bestWpm = 41;
  stats.bestAccuracy = 96.5;
  EXPECT_EQ(testsTakenLabel(1), QStringLiteral("Test taken"));
  EXPECT_EQ(testsTakenLabel(2), QStringLiteral("Tests taken"));
  EXPECT_EQ(speedTrendSpoken(one, stats),
            QStringLiteral("1 test. First 41 wpm, latest 41 wpm, best 41 wpm."));
  EXPECT_EQ(accuracyTrendSpoken(one, stats),
            QStringLiteral("First 96.5%, latest 96.5%, best 96.5%."));
  EXPECT_EQ(keysTypedLine(0), std::nullopt);
  EXPECT_EQ(keysTypedLine(1)->rest, QStringLiteral(" key typed across lessons, tests and games"));
  EXPECT_EQ(keysTypedLine(4210),
            (KeysTypedLine{"4,210", " keys typed across lessons, tests and games"}));
}

TEST(OverviewTextsTest, TrendsDropTheirDotsAfterForty) {
  EXPECT_TRUE(trendShowsDots(40));
  EXPECT_FALSE(trendShowsDots(41));
}

// Rounds and sessions are added together as times played, so 3 and 1 read as 4 below, and sessions
// alone are enough to count as played.
GamePlay playedTimes(double rounds, double sessions) {
  return {rounds, sessions, {}};
}

TEST(GamesTabTextsTest, ThePlayedChartNeedsBothGames) {
  EXPECT_EQ(gamesPlayedSummary(playedTimes(3, 1), playedTimes(0, 0)), std::nullopt);
  EXPECT_EQ(gamesPlayedSummary(playedTimes(0, 0), playedTimes(0, 2)), std::nullopt);
  EXPECT_EQ(gamesPlayedSummary(playedTimes(3, 1), playedTimes(0, 2)),
            QStringLiteral("Catch the Letter: 4. Rocket Typing: 2"));
  EXPECT_EQ(playButtonText(playedTimes(0, 0)), QStringLiteral("Play"));
  EXPECT_EQ(playButtonText(playedTimes(0, 1)), QStringLiteral("Play again"));
}

TEST(GamesTabTextsTest, ChallengeTexts) {
  EXPECT_EQ(challengeSessionsText(1, "flight"), QStringLiteral("(1 flight)"));
  EXPECT_EQ(challengeSessionsText(3, "session"), QStringLiteral("(3 sessions)"));
  EXPECT_EQ(challengeSpeedText(0), QStringLiteral("Letters only"));
  EXPECT_EQ(challengeSpeedText(42), QStringLiteral("42 wpm"));
  // A named length is used in place of the seconds; without one, 95 seconds is written as 1:35.
  EXPECT_EQ(challengeRoundDescription("Words", "Easy", QStringLiteral("2 minutes"), 120),
            QStringLiteral("Words, Easy, 2 minutes"));
  EXPECT_EQ(challengeRoundDescription("Letters", "Hard", std::nullopt, 95),
            QStringLiteral("Letters, Hard, 1:35"));
  // A stage counts as completed once it has a star: the 1, the 3 and the 2 make three.
  EXPECT_EQ(stagesCompletedText({0, 1, 3, 2, 0}, 12), QStringLiteral("3/12"));
  EXPECT_EQ(starsCollectedHint(1), QStringLiteral("1 star collected"));
}

}  // namespace
}  // namespace keystrel::progress

namespace keystrel::progress {
namespace {

TEST(HasAnyProgressTest, AnythingKeptEndsTheEmptyState) {
  const course::LearningRecord empty;
  EXPECT_FALSE(hasAnyProgress(empty, {}, {}, {}));

  course::LearningRecord typed;
  typed.keyStats = keyStatsOf({{"f", 1, 0}});
  EXPECT_TRUE(hasAnyProgress(typed, {}, {}, {}));
  course::LearningRecord untyped;
  // A key that is present with zero attempts is not progress, whereas the single wrong press above
  // is. The attempts decide, not the presence of an entry.
  untyped.keyStats = keyStatsOf({{"f", 0, 0}});
  EXPECT_FALSE(hasAnyProgress(untyped, {}, {}, {}));

  EXPECT_TRUE(hasAnyProgress(empty, QList<typing::TestResult>(1), {}, {}));
  EXPECT_TRUE(hasAnyProgress(empty, {}, {}, GamePlay{0, 1, {}}));
}

}  // namespace
}  // namespace keystrel::progress
