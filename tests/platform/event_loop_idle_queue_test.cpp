#include "platform/event_loop_idle_queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace keystrel::platform {
namespace {

TEST(EventLoopIdleQueue, RunsOnceTheLoopIsIdleUnlessCancelled) {
  EventLoopIdleQueue idle;
  QEventLoop loop;
  int ran = 0;
  int cancelledRan = 0;
  idle.whenIdle(
      [&] {
        ++ran;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);  // time for a wrong second run
      },
      60000);
  const int cancelled = idle.whenIdle([&] { ++cancelledRan; }, 60000);
  idle.cancel(cancelled);
  EXPECT_EQ(ran, 0) << "not while the current work goes on";

  // A real loop, which waits for events when it has none; a safety stop if nothing comes.
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelledRan, 0);
}

TEST(EventLoopIdleQueue, TheDeadlineRunsItWhenTheLoopIsNeverIdle) {
  EventLoopIdleQueue idle;
  bool ran = false;
  idle.whenIdle([&] { ran = true; }, 20);
  // Keeps the loop busy: processEvents without waiting never lets it block.
  QElapsedTimer busy;
  busy.start();
  while (!ran && busy.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace keystrel::platform
