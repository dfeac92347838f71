/*
 * Checks the pure functions behind the home page's text: whether the learner is new, the four
 * progress figures, which test is the latest, and the wording for the next step. The inputs are
 * plain values built here, except the lessons, which come from the course catalogue.
 */
#include "home/home_summary.h"

#include <gtest/gtest.h>

#include "course/lesson_catalogue.h"

namespace keystrel::home {
namespace {

// Only date, speed and accuracy vary. The id is the same for all results, so tests tell two of
// them apart by their place in the list.
typing::TestResult result(const char* date, int wpm, double accuracy) {
  return {QStringLiteral("r"), QString::fromUtf8(date), 60, 60, wpm, accuracy, 300, 290, 10};
}

TEST(HomeSummary, ANewLearnerHasNothingAtAll) {
  EXPECT_TRUE(isNewLearner(0, 0, 0));
  EXPECT_FALSE(isNewLearner(1, 0, 0));
  EXPECT_FALSE(isNewLearner(0, 1, 0));
  EXPECT_FALSE(isNewLearner(0, 0, 3));
}

TEST(HomeSummary, OneTestFillsTheFiguresAndTheLatestIsByDate) {
  // The accuracy of 96.5 is shown as a whole percent, 97%.
  const QList<typing::TestResult> one{result("2026-12-01T10:00:00.000Z", 41, 96.5)};
  EXPECT_EQ(soFarFigures(0, course::lessonCount(), one, typing::historyStats(one)),
            (QList<SummaryFigure>{{"Lessons completed", "0 of 10", {}},
                                  {"Latest test", "41 wpm", "97% accuracy"},
                                  {"Best test", "41 wpm", {}},
                                  {"Tests taken", "1", {}}}));
  EXPECT_EQ(soFarFigures(3, 10, {}, {})[1], (SummaryFigure{"Latest test", "None yet", {}}));
  EXPECT_EQ(soFarFigures(3, 10, {}, {})[2].value, "None yet");

  // Out of date order, and two sharing the newest date: the first of those.
  const QList<typing::TestResult> several{
      result("2026-12-01T10:00:00.000Z", 30, 90), result("2026-12-03T10:00:00.000Z", 50, 95),
      result("2026-12-03T10:00:00.000Z", 60, 99), result("2026-12-02T10:00:00.000Z", 70, 99)};
  // The answer points into the list passed in, so that list must outlive it. Index 1 shares its
  // date with index 2 and comes first. The fastest result, 70 wpm at index 3, is older and must
  // not win.
  EXPECT_EQ(latestTest(several), &several[1]);
  EXPECT_EQ(latestTest({}), nullptr);
}

TEST(HomeSummary, NextStepTextByKind) {
  const course::Lesson& first = course::courseLessons().first();
  const NextStepText start =
      nextStepText({&first, "Start lesson", course::NextStepKind::Start, std::nullopt});
  EXPECT_EQ(start.title, "Start with the first lesson");
  EXPECT_EQ(start.lessonTitle, first.title + ".");
  EXPECT_TRUE(start.steps.isEmpty());
  EXPECT_FALSE(start.offersWeakKeys);

  // The steps text starts with a space because the lesson title before it ends in a full stop, so
  // the two can be joined as they are.
  const NextStepText resume = nextStepText(
      {&first, "Resume lesson", course::NextStepKind::Resume, course::StepCount{2, 5}});
  EXPECT_EQ(resume.title, "Pick up where you stopped");
  EXPECT_EQ(resume.steps, " 2 of 5 exercises done.");

  const NextStepText replay =
      nextStepText({&first, "Replay lesson", course::NextStepKind::Replay, std::nullopt});
  EXPECT_EQ(replay.title, "You have finished the course");
  // Replay still receives a lesson, but its title is left out and weak keys practice is offered
  // instead.
  EXPECT_TRUE(replay.lessonTitle.isEmpty());
  EXPECT_TRUE(replay.offersWeakKeys);
}

}  // namespace
}  // namespace keystrel::home
