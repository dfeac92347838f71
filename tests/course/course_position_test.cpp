/*
 * Checks where a learner stands in the course, judged from a learning record: current lesson, next
 * step, locks, totals and resumable checkpoints. Records are built up through completeLesson() and
 * saveCheckpoint(), so the tests start from states those updates produce. The expected answers
 * rely on the catalogue's order, which begins with meet-the-keyboard, home-row, left-hand and
 * right-hand and ends with sentences.
 */
#include "course/course_position.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include <gtest/gtest.h>

#include "course/lesson_catalogue.h"
#include "course/record_updates.h"
#include "course/weak_keys.h"

namespace keystrel::course {
namespace {

// A fixed moment keeps the records the same whatever day the tests run.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

const Lesson& lesson(const QString& id) {
  const Lesson* found = lessonById(id);
  // A mistyped id stops the test here with the id as the message, instead of dereferencing null.
  if (!found) throw std::invalid_argument(id.toStdString());
  return *found;
}

// Completes the lessons in the order given, each with a score of 90. The updated record comes back
// in the result, so it has to be fed into the next call.
LearningRecord finished(const QStringList& ids, LearningRecord record = {}) {
  for (const QString& id : ids)
    record = completeLesson(record, id, 90, {}, kNow).record;
  return record;
}

// The index counts from 0, so it is also the number of exercises already done: index 2 is reported
// as 2 of 6.
LearningRecord withCheckpoint(const QString& lessonId, double exerciseIndex,
                              LearningRecord record = {}) {
  return saveCheckpoint(record, Checkpoint{lessonId, exerciseIndex, 10, 0, {}, "2026-12-14"});
}

QStringList allLessonIds() {
  QStringList ids;
  for (const Lesson& l : courseLessons())
    ids.append(l.id);
  return ids;
}

TEST(CoursePositionTest, ANewLearnerStartsAtTheBeginning) {
  const LearningRecord record;
  EXPECT_EQ(currentLesson(record).id, "meet-the-keyboard");
  const NextStep step = nextStep(record);
  EXPECT_EQ(step.lesson->id, "meet-the-keyboard");
  EXPECT_EQ(step.label, "Start lesson");
  EXPECT_EQ(step.kind, NextStepKind::Start);
  EXPECT_EQ(pathState(courseLessons().first(), record), PathState::Current);
  for (const Lesson& l : courseLessons().sliced(1))
    EXPECT_EQ(lessonStatus(l, record), LessonStatus::Locked) << l.id.toStdString();
  EXPECT_TRUE(weakKeys(record.keyStats).isEmpty());
  EXPECT_EQ(totalKeystrokes(record.keyStats), 0);
}

TEST(CoursePositionTest, AFinishedLessonUnlocksTheNextWhateverItsScore) {
  const LearningRecord record =
      completeLesson(finished({"meet-the-keyboard"}), "home-row", 80, {}, kNow).record;
  EXPECT_EQ(lessonStatus(lesson("home-row"), record), LessonStatus::Completed);
  EXPECT_EQ(lessonStatus(lesson("left-hand"), record), LessonStatus::Available);
  EXPECT_EQ(pathState(lesson("left-hand"), record), PathState::Current);
  // Only one lesson opens at a time: this one waits for left-hand, which is available but not
  // finished.
  EXPECT_EQ(pathState(lesson("right-hand"), record), PathState::Locked);
  const NextStep step = nextStep(record);
  EXPECT_EQ(step.label, "Continue to next lesson");
  EXPECT_EQ(step.lesson->id, "left-hand");
}

TEST(CoursePositionTest, SummarisesTheCourse) {
  LearningRecord record = finished({"meet-the-keyboard", "home-row", "left-hand"});
  // A result for a lesson the course no longer has counts for nothing.
  record.lessons["retired-lesson"] = LessonResult{3, 100, "2026-01-01T00:00:00.000Z", 1};
  const CourseSummary summary = courseSummary(record);
  EXPECT_EQ(summary.completed, 3);
  EXPECT_EQ(summary.total, 10);
  EXPECT_EQ(summary.percent, 30);
  // Three lessons at a score of 90 earn two stars each, 3 * 2 = 6, out of 10 * 3 = 30.
  EXPECT_EQ(summary.stars.earned, 6);
  EXPECT_EQ(summary.stars.possible, 30);
  EXPECT_FALSE(summary.finished);
  EXPECT_EQ(summary.current->id, "right-hand");
  // Unlike the summary, this count takes in the retired lesson, so it is 3 + 1 = 4.
  EXPECT_EQ(completedCount(record), 4);
}

TEST(CoursePositionTest, AFinishedCourseOffersTheLastLessonAgain) {
  const LearningRecord record = finished(allLessonIds());
  EXPECT_TRUE(courseSummary(record).finished);
  EXPECT_EQ(currentLesson(record).id, "sentences");
  // The last lesson stays the current one when nothing is left to finish, yet its path state is
  // Completed, not Current.
  EXPECT_EQ(pathState(lesson("sentences"), record), PathState::Completed);
  const NextStep step = nextStep(record);
  EXPECT_EQ(step.label, "Replay lesson");
  EXPECT_EQ(step.kind, NextStepKind::Replay);
}

TEST(CoursePositionTest, ResumesACheckpointThatFitsItsLesson) {
  const LearningRecord record = withCheckpoint("home-row", 2, finished({"meet-the-keyboard"}));
  ASSERT_TRUE(resumableCheckpoint(lesson("home-row"), record));
  const NextStep step = nextStep(record);
  EXPECT_EQ(step.label, "Resume lesson");
  EXPECT_EQ(step.kind, NextStepKind::Resume);
  ASSERT_TRUE(step.steps);
  EXPECT_EQ(step.steps->done, 2);
  EXPECT_EQ(step.steps->total, 6);
}

TEST(CoursePositionTest, IgnoresButKeepsACheckpointThatDoesNotFit) {
  // Home row has 6 exercises, so index 6 is one past the last. Top row is still locked after a
  // single finished lesson, and the third id is not in the catalogue.
  const struct {
    const char* name;
    LearningRecord record;
  } cases[] = {
      {"PastTheLastExercise", withCheckpoint("home-row", 6, finished({"meet-the-keyboard"}))},
      {"LockedLesson", withCheckpoint("top-row", 1, finished({"meet-the-keyboard"}))},
      {"UnknownLesson", withCheckpoint("retired-lesson", 1, finished({"meet-the-keyboard"}))},
  };
  for (const auto& c : cases) {
    // An unknown lesson has no catalogue entry to pass on, so this check is skipped for it.
    if (const Lesson* own = lessonById(c.record.checkpoint->lessonId)) {
      EXPECT_FALSE(resumableCheckpoint(*own, c.record)) << c.name;
    }
    EXPECT_EQ(nextStep(c.record).label, "Continue to next lesson") << c.name;
    // A checkpoint that cannot be used must still survive being saved and read back unchanged.
    EXPECT_EQ(LearningRecord::normalise(c.record.toJson()).checkpoint, c.record.checkpoint)
        << c.name;
  }
}

TEST(CoursePositionTest, NamesTheLessonToFinishFirst) {
  EXPECT_EQ(lockedMessage(lesson("left-hand")), "Finish Home row to unlock this lesson.");
  // A copy, so the shared catalogue entry keeps its own requirement.
  Lesson orphan = lesson("left-hand");
  orphan.requiredLesson = "retired-lesson";
  EXPECT_EQ(lockedMessage(orphan), "Finish the previous lesson to unlock this one.");
  EXPECT_EQ(lockedMessage(lesson("meet-the-keyboard")),
            "Finish the previous lesson to unlock this one.");
}

}  // namespace
}  // namespace keystrel::course
