/*
 * Checks the functions that turn one learning record into the next when a lesson ends, a
 * checkpoint is saved or cleared, or key statistics come in. They take the record and the time as
 * arguments and return a new value, so no store or clock is needed here. An empty optional from
 * clearCheckpoint or recordKeyStats means there is nothing to write.
 */
#include "course/record_updates.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace keystrel::course {
namespace {

// The trailing Z in the texts makes the parsed time UTC, so results do not depend on the machine's
// time zone.
QDateTime at(const char* text) {
  return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

KeyStatsMap oneKey(const QString& key, double attempts, double correct) {
  KeyStatsMap stats;
  stats[key] = KeyStats{attempts, correct, {}};
  return stats;
}

Checkpoint checkpointOf(const QString& lessonId) {
  return Checkpoint{lessonId, 2, 30, 1, oneKey("f", 30, 29), "2026-12-14T09:00:00.000Z"};
}

// Each threshold belongs to the higher rating, and accuracy is not rounded first: 85 earns two
// stars, 84.99 only one.
TEST(StarsTest, FollowTheThresholds) {
  const struct {
    double accuracy;
    int stars;
  } cases[] = {{100, 3}, {95, 3}, {94.9, 2}, {85, 2}, {84.99, 1}, {70, 1}, {69.99, 0}, {0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(starsForAccuracy(c.accuracy), c.stars) << c.accuracy;
}

TEST(CompleteLessonTest, KeepsTheBestOfEveryAttemptAndTheFirstFinish) {
  const FinishedLesson first =
      completeLesson({}, "home-row", 80, oneKey("f", 10, 8), at("2026-12-14T08:00:00.000Z"));
  EXPECT_EQ(first.stars, 1);
  EXPECT_EQ(*first.record.lessons.find("home-row"),
            (LessonResult{1, 80, "2026-12-14T08:00:00.000Z", 1}));

  // Three attempts at 80, 90 and 75 leave 90 and its two stars, the first finish time and a count
  // of three. The stars returned are those of the attempt itself, so the third returns one star
  // while the record keeps two.
  const FinishedLesson second = completeLesson(first.record, "home-row", 90, oneKey("f", 10, 9),
                                               at("2026-12-14T09:00:00.000Z"));
  const FinishedLesson third = completeLesson(second.record, "home-row", 75, oneKey("j", 4, 3),
                                              at("2026-12-14T10:00:00.000Z"));
  EXPECT_EQ(second.stars, 2);
  EXPECT_EQ(third.stars, 1);
  EXPECT_EQ(*third.record.lessons.find("home-row"),
            (LessonResult{2, 90, "2026-12-14T08:00:00.000Z", 3}));
  // Key counts add up over attempts: 10 + 10 tries and 8 + 9 correct give 20 and 17.
  EXPECT_EQ(*third.record.keyStats.find("f"), (KeyStats{20, 17, {}}));
  EXPECT_EQ(*third.record.keyStats.find("j"), (KeyStats{4, 3, {}}));
}

TEST(CompleteLessonTest, DropsOnlyThatLessonsCheckpoint) {
  const LearningRecord withHomeRow = saveCheckpoint({}, checkpointOf("home-row"));
  const QDateTime now = at("2026-12-14T10:00:00.000Z");
  EXPECT_FALSE(completeLesson(withHomeRow, "home-row", 99, {}, now).record.checkpoint);
  EXPECT_EQ(completeLesson(withHomeRow, "left-hand", 99, {}, now).record.checkpoint,
            checkpointOf("home-row"));
}

TEST(CheckpointTest, OneCheckpointForTheWholeRecord) {
  const LearningRecord saved =
      saveCheckpoint(saveCheckpoint({}, checkpointOf("home-row")), checkpointOf("top-row"));
  EXPECT_EQ(saved.checkpoint, checkpointOf("top-row"));

  // A checkpoint for another lesson is left alone, and the empty result tells the caller so.
  EXPECT_FALSE(clearCheckpoint(saved, "home-row"));
  const std::optional<LearningRecord> cleared = clearCheckpoint(saved, "top-row");
  ASSERT_TRUE(cleared);
  EXPECT_FALSE(cleared->checkpoint);
}

TEST(RecordKeyStatsTest, WritesNothingForAnEmptySession) {
  EXPECT_FALSE(recordKeyStats({}, {}));
  const std::optional<LearningRecord> recorded = recordKeyStats({}, oneKey("a", 3, 2));
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->keyStats, oneKey("a", 3, 2));
}

}  // namespace
}  // namespace keystrel::course
