/*
 * Checks what the learner is told about progress through the course and which keys to practise
 * next. recordWithLessons makes a record with the first few lessons finished, and learningOverview
 * is tried at the start, one lesson from the end, and with all ten done. The remaining tests give
 * weak keys directly to the functions that link them to lessons or turn them into tiles.
 */
#include "progress/learning_overview.h"

#include <gtest/gtest.h>

#include "course/lesson_catalogue.h"
#include "keyboard/keyboard_layouts.h"
#include "progress/focus_next.h"
#include "progress_fixtures.h"

namespace keystrel::progress {
namespace {

// Finishes lessons in catalogue order, each with 2 stars and 95.25% accuracy. The index is not
// checked, so finished must not exceed the number of lessons for the US layout.
course::LearningRecord recordWithLessons(int finished) {
  course::LearningRecord record;
  const QList<course::Lesson>& lessons = course::lessonsForLayout(us());
  for (int i = 0; i < finished; ++i)
    record.lessons[lessons[i].id] = {2, 95.25, "2026-03-01T10:00:00.000Z", 1};
  return record;
}

TEST(LearningOverviewTest, NothingFinishedStartsHere) {
  const LearningOverview overview = learningOverview(recordWithLessons(0), us());
  EXPECT_EQ(overview.stageLabel, QStringLiteral("Start here"));
  EXPECT_EQ(overview.actionText, QStringLiteral("Start learning"));
  // Compares addresses, not contents: the overview must point at the lesson in the shared
  // catalogue, and a copy would fail.
  EXPECT_EQ(overview.actionLesson, &course::lessonsForLayout(us()).front());
  EXPECT_EQ(remainingLessonsText(overview), std::nullopt);
  EXPECT_TRUE(lessonScoreRows(recordWithLessons(0), us()).isEmpty());
}

// Nine of ten lessons give 90%. At 2 stars each that is 18 earned, out of 10 × 3 = 30 possible.
// With one left, the next lesson is also the last, and the remaining text uses the singular.
TEST(LearningOverviewTest, PartwayGoesOnWithTheNextLesson) {
  const course::LearningRecord record = recordWithLessons(9);
  const LearningOverview overview = learningOverview(record, us());
  const course::Lesson& last = course::lessonsForLayout(us()).back();
  EXPECT_EQ(overview.stageLabel, QStringLiteral("Next up"));
  EXPECT_EQ(overview.actionText, QStringLiteral("Continue"));
  EXPECT_EQ(overview.actionLesson, &last);
  EXPECT_EQ(overview.lessonsLine, QStringLiteral("9 of 10 lessons"));
  EXPECT_EQ(overview.percent, 90);
  EXPECT_EQ(overview.starsEarned, 18);
  EXPECT_EQ(overview.starsPossible, 30);
  EXPECT_EQ(overview.currentValue, QStringLiteral("10"));
  EXPECT_EQ(remainingLessonsText(overview), QStringLiteral("1 more lesson to go."));
  const QList<LessonScoreRow> rows = lessonScoreRows(record, us());
  ASSERT_EQ(rows.size(), 9);
  EXPECT_EQ(rows[0].number, QStringLiteral("01"));
  // 95.25 has an exact binary form, so this is a true half, and it is expected to round up.
  EXPECT_EQ(rows[0].accuracy, QStringLiteral("95.3%"));
}

// The action leads to the first lesson, just as with an empty record, so the label and the button
// text are what tell the two states apart.
TEST(LearningOverviewTest, EveryLessonFinishedRevisitsTheFirst) {
  const LearningOverview overview = learningOverview(recordWithLessons(10), us());
  EXPECT_EQ(overview.stageLabel, QStringLiteral("Course complete"));
  EXPECT_EQ(overview.heading, QStringLiteral("You have finished every lesson"));
  EXPECT_EQ(overview.actionText, QStringLiteral("Revisit lessons"));
  EXPECT_EQ(overview.actionLesson, &course::lessonsForLayout(us()).front());
  EXPECT_EQ(overview.currentValue, QStringLiteral("Done"));
  EXPECT_EQ(overview.currentHint, QStringLiteral("Every lesson finished"));
  EXPECT_EQ(remainingLessonsText(overview), std::nullopt);
}

// A weak key is given as its text, accuracy and presses. Where no lesson is found, the lesson
// pointer is null, so it must be checked before use, and the fallback text is shown instead.
TEST(KeysToRevisitTest, LinkTheTeachingLessonOrFallBackToFingerAndPresses) {
  const QList<RevisitKey> keys = keysToRevisit({{"f", 80, 20}, {"\u00E9", 70, 12}}, us());
  ASSERT_EQ(keys.size(), 2);
  ASSERT_NE(keys[0].lesson, nullptr);
  EXPECT_TRUE(keys[0].lesson->keys.contains(QStringLiteral("f")));
  EXPECT_EQ(keys[0].tile.accuracy, QStringLiteral("80%"));
  // No lesson teaches a key the layout lacks, nor has it a finger.
  EXPECT_EQ(keys[1].lesson, nullptr);
  EXPECT_EQ(keys[1].fallback, QStringLiteral("Key, 12 presses"));
}

TEST(FocusNextTest, TextAndTheFirstFourKeys) {
  // With no weak keys the second argument picks the message: 0 asks for more typing, while 10 says
  // that no key is giving trouble.
  EXPECT_EQ(focusNextText({}, 0),
            QStringLiteral("You need a little more typing before weak keys can be spotted."));
  EXPECT_TRUE(focusNextText({}, 10).startsWith("No key is giving you trouble right now."));
  const QList<course::WeakKey> weak{
      {"f", 50, 10}, {"j", 60, 10}, {"k", 70, 10}, {"l", 80, 10}, {";", 90, 10}};
  EXPECT_EQ(focusNextText(weak, 50),
            QStringLiteral("These keys are giving you the most trouble right now."));
  // Five weak keys go in and four tiles come out in the same order, so the semicolon is dropped.
  const QList<WeakKeyTile> tiles = focusNextTiles(weak, us());
  ASSERT_EQ(tiles.size(), 4);
  EXPECT_EQ(tiles[0],
            (WeakKeyTile{"f", "F", keyboard::Finger::LeftIndex, "50%", "Left index", 10}));
  EXPECT_EQ(tiles[3].key, QStringLiteral("l"));
}

}  // namespace
}  // namespace keystrel::progress
