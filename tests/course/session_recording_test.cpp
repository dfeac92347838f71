/*
 * Plays short sessions to their end, or part of the way, and checks what reaches the learning
 * record. recordAsLesson or recordAsDrill first fills in a set of handlers, which is then given to
 * the session, so that call has to come before open(). A lesson saves a checkpoint as it goes and
 * a result at the end, while a drill adds only key statistics, and only once finished.
 */
#include "course/session_recording.h"

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "keyboard/keyboard_layouts.h"
#include "support/fixed_wall_clock.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"
#include "support/memory_records.h"

namespace keystrel::course {
namespace {

// One character per drill, so a single keystroke completes an exercise and the tests can count
// progress in letters.
QList<Exercise> threeDrills() {
  return {{QStringLiteral("one"), ExerciseKind::Drill, QStringLiteral("a"), {}, {}},
          {QStringLiteral("two"), ExerciseKind::Drill, QStringLiteral("s"), {}, {}},
          {QStringLiteral("three"), ExerciseKind::Drill, QStringLiteral("d"), {}, {}}};
}

// Sessions whose ends go to a learning record over the in-memory store.
class SessionRecordingTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  std::unique_ptr<ExerciseSession> open(const SessionHandlers& handlers,
                                        std::optional<Checkpoint> resume = std::nullopt) {
    return std::make_unique<ExerciseSession>(
        timers,
        SessionInputs{QStringLiteral("Home row"), &keyboard::defaultLayout(),
                      QStringList{QStringLiteral("Rest your fingers.")}, threeDrills(), 85,
                      std::move(resume)},
        handlers);
  }
  // Starts the session before typing, because a session built from a checkpoint also has to be
  // started again.
  static void type(ExerciseSession& session, const QString& text) {
    session.start();
    for (const QChar character : text)
      session.apply({input::TypingAction::Kind::Character, QString(character)});
  }

  // Declaration order matters: the timers are built on the clock and the record value on the wall
  // clock, so both clocks come first.
  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  testing::FixedWallClock wallClock;
  LearningRecordValue learning{records, wallClock};
  const QString lesson = QStringLiteral("home-row");
};

TEST_F(SessionRecordingTest, ALessonKeepsACheckpointThenItsResult) {
  SessionHandlers handlers;
  QList<int> stars;
  recordAsLesson(handlers, learning, wallClock, lesson,
                 [&stars](const SessionResult&, int earned) { stars.append(earned); });
  std::unique_ptr<ExerciseSession> session = open(handlers);
  type(*session, QStringLiteral("ax"));

  const std::optional<Checkpoint>& saved = learning.record()->checkpoint;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->lessonId, lesson);
  // The x typed for "s" counts as an error but still moves on, so two keystrokes lead to index 2,
  // the third drill.
  EXPECT_EQ(saved->exerciseIndex, 2);
  EXPECT_EQ(saved->keystrokes, 2);
  EXPECT_EQ(saved->errors, 1);
  EXPECT_EQ(saved->savedAt, "2026-12-14T08:51:03.120Z");
  EXPECT_TRUE(learning.record()->keyStats.isEmpty());  // not merged before the end

  // Picked up again by a new session from the checkpoint.
  session = open(handlers, saved);
  type(*session, QStringLiteral("d"));
  EXPECT_FALSE(learning.record()->checkpoint);
  // Two correct out of three is about 66.7%, below the 70% needed for one star. The finish is
  // still recorded as an attempt, as the checks below show.
  EXPECT_EQ(stars, QList<int>{0});  // 2 of 3
  const LessonResult* finished = learning.record()->lessons.find(lesson);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->attempts, 1);
  // Two keystrokes carried by the checkpoint plus one typed now: the first session's keys are
  // merged here, once, and not lost.
  EXPECT_EQ(learning.totalKeystrokes(), 3);
}

TEST_F(SessionRecordingTest, StartingALessonFromTheBeginningClearsItsCheckpoint) {
  SessionHandlers handlers;
  recordAsLesson(handlers, learning, wallClock, lesson);
  std::unique_ptr<ExerciseSession> session = open(handlers);
  type(*session, QStringLiteral("a"));
  ASSERT_TRUE(learning.record()->checkpoint);

  session = open(handlers, learning.record()->checkpoint);
  // No key is typed after retry(), so the restart itself must clear the checkpoint.
  session->retry();
  EXPECT_FALSE(learning.record()->checkpoint);
}

TEST_F(SessionRecordingTest, ADrillRecordsOnlyWhenFinished) {
  SessionHandlers handlers;
  recordAsDrill(handlers, learning);
  std::unique_ptr<ExerciseSession> session = open(handlers);
  type(*session, QStringLiteral("as"));
  // This is the unique_ptr's reset, which destroys the session after two of its three drills.
  session.reset();  // left before its end
  EXPECT_FALSE(learning.record()->checkpoint);
  EXPECT_EQ(learning.totalKeystrokes(), 0);

  session = open(handlers);
  type(*session, QStringLiteral("asd"));
  EXPECT_EQ(learning.totalKeystrokes(), 3);
  EXPECT_TRUE(learning.record()->lessons.isEmpty());
}

}  // namespace
}  // namespace keystrel::course
