/*
 * Runs several SingleInstance objects in one process to check how copies of the program find each
 * other. The id and the folder together decide who competes with whom, so each test uses a
 * temporary folder of its own. A copy first claims the place and then listens, and a later copy
 * that fails to claim hands its arguments over.
 */
#include "host/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace keystrel::host {
namespace {

const QString kId = QStringLiteral("keystrel.test");

TEST(SingleInstance, OnlyTheFirstCopyWinsAndLaterOnesHandOver) {
  QTemporaryDir folder;
  SingleInstance first(kId, folder.path());
  ASSERT_TRUE(first.claim());
  ASSERT_TRUE(first.listen());
  QSignalSpy received(&first, &SingleInstance::handOverReceived);

  SingleInstance later(kId, folder.path());
  EXPECT_FALSE(later.claim());

  // The later copy blocks while it waits; the first answers from its own thread here.
  bool acknowledged = false;
  QThread* sender = QThread::create([&] {
    acknowledged = later.handOver({QStringLiteral("keystrel"), QStringLiteral("--anything")},
                                  QStringLiteral("/tmp"), 3000);
  });
  sender->start();
  // The first copy answers only while events are processed on this thread; a plain wait for the
  // sender would leave it unanswered until its 3000 ms ran out.
  while (!sender->isFinished())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // The thread has finished by now, which makes it right to delete it and to read `acknowledged`
  // without a lock.
  delete sender;
  EXPECT_TRUE(acknowledged);
  EXPECT_EQ(received.count(), 1);
}

TEST(SingleInstance, HandOverWithNobodyListeningGivesUpInTime) {
  QTemporaryDir folder;
  SingleInstance alone(kId, folder.path());
  EXPECT_FALSE(alone.handOver({}, QString(), 300));
}

TEST(SingleInstance, ALockLeftByACrashedCopyIsTakenOver) {
  QTemporaryDir folder;
  // What a crashed copy leaves: a lock naming a process that no longer exists, and its socket.
  QFile lock(QDir(folder.path()).filePath(kId + QStringLiteral(".lock")));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write("999999999\nkeystrel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();
  QFile socket(QDir(folder.path()).filePath(kId + QStringLiteral(".socket")));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();

  SingleInstance next(kId, folder.path());
  EXPECT_TRUE(next.claim());
  EXPECT_TRUE(next.listen());
}

}  // namespace
}  // namespace keystrel::host
