/*
 * Checks a queue of delayed tasks that can be paused, resumed and cleared. The clock moves only
 * through advance, and each task logs its name with the time it ran, so one list shows both order
 * and moment.
 */
#include "games/game_timer_queue.h"

#include <gtest/gtest.h>

#include "support/manual_timers.h"

namespace keystrel::games {
namespace {

class GameTimerQueueTest : public ::testing::Test {
 protected:
  // Tasks capture the fixture and log entries such as "early@50".
  core::Timers::Id note(qint64 delayMs, const char* name) {
    return queue.start(delayMs, [this, name] {
      ran.append(QString::fromUtf8(name) + "@" + QString::number(clock.nowMs()));
    });
  }

  // The queue is built from the clock and timers, so they must be declared before it.
  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  GameTimerQueue queue{clock, timers};
  QStringList ran;
};

TEST_F(GameTimerQueueTest, RunsInDueOrderAndTiesInTheOrderSet) {
  note(300, "late");
  note(100, "tieA");
  note(100, "tieB");
  note(50, "early");
  timers.advance(1000);
  EXPECT_EQ(ran, (QStringList{"early@50", "tieA@100", "tieB@100", "late@300"}));
}

// All three are due by 10100, so resume runs them at once, ordered by due time and not by when
// they were set.
TEST_F(GameTimerQueueTest, HoldsWhatComesDueWhilePausedUntilResume) {
  note(420, "advance");
  note(260, "happy");
  note(5000, "later");
  timers.advance(100);
  queue.pause();
  timers.advance(10000);  // both come due while paused
  EXPECT_TRUE(ran.isEmpty());
  queue.resume();
  EXPECT_EQ(ran, (QStringList{"happy@10100", "advance@10100", "later@10100"}));
}

// Pausing does not push a due time back: the task still runs at 1000.
TEST_F(GameTimerQueueTest, TasksNotYetDueKeepTheirMoment) {
  note(1000, "flash");
  queue.pause();
  timers.advance(200);
  queue.resume();
  timers.advance(799);
  EXPECT_TRUE(ran.isEmpty());
  timers.advance(1);
  EXPECT_EQ(ran, QStringList{"flash@1000"});
}

// Clearing also ends the pause, or "fresh" would be held past 510.
TEST_F(GameTimerQueueTest, ClearDropsPendingAndHeldTasks) {
  note(100, "held");
  note(900, "pending");
  queue.pause();
  timers.advance(500);
  queue.clear();
  EXPECT_FALSE(queue.isPaused());
  note(10, "fresh");
  timers.advance(1000);
  EXPECT_EQ(ran, QStringList{"fresh@510"});
}

// Both remaining tasks are due at 200; "afterPause" was set first, so it runs first.
TEST_F(GameTimerQueueTest, CancelledTasksNeverRunAndTasksMaySetTasks) {
  const core::Timers::Id first = note(100, "cancelled");
  queue.start(200, [this] {
    note(0, "chained");
    queue.pause();  // a task may end the run: nothing after it runs until resume
  });
  note(200, "afterPause");
  queue.cancel(first);
  timers.advance(300);
  EXPECT_TRUE(ran.isEmpty());
  queue.resume();
  EXPECT_EQ(ran, (QStringList{"afterPause@300", "chained@300"}));
}

}  // namespace
}  // namespace keystrel::games
