/*
 * Checks how the store keeps its cache, its queued writes and its database in step. A write
 * changes the cache at once and queues a flush, and the flush starts a commit that finishes as a
 * later task. Tests step the queue by hand with runOne to act between those two points, or drain
 * it with runAll. Failed, halted, missing, erased and replaced databases are covered, along with
 * the promise that waiting callers get an answer.
 */
#include "records/record_store.h"

#include <gtest/gtest.h>

#include "support/fake_record_database.h"

namespace keystrel::records {
namespace {

using testing::FakeRecordDatabase;
using testing::ManualTaskQueue;

class RecordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "kept" goes into the store's cache but not into the fake database, so a test that reads it
    // back is reading the cache.
    store.initialiseStore(database, {{QStringLiteral("kept"), QStringLiteral("1")}});
    // Connected after the store is initialised, so the counter starts at 0 for whatever the test
    // itself causes.
    QObject::connect(&store, &RecordStore::savingChanged, [this] { ++told; });
  }

  // The queue comes first because the database and the store are both built on it.
  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  RecordStore store{tasks};
  int told = 0;
};

const QString kA = QStringLiteral("typing-test-history");
const QString kB = QStringLiteral("keystrel-progress");

TEST_F(RecordStoreTest, WritesInOnePieceOfWorkMakeOneTransactionWithTheLastText) {
  // Ten writes of 0 to 9 happen before the queue runs, so they share one flush and "9" is the sole
  // text to reach the disk.
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(store.writeRecord(kA, QString::number(i)));
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("9"));  // the cache changes at once
  EXPECT_TRUE(database->committed.isEmpty());            // the disk does not hold anyone up
  tasks.runAll();
  ASSERT_EQ(database->committed.size(), 1);
  EXPECT_EQ(database->committed[0], (RecordEntries{{kA, QStringLiteral("9")}}));
  // Saving worked throughout, and the signal reports changes of that state, not individual writes.
  EXPECT_EQ(told, 0);

  // A write without a text deletes the record, in the cache and, after the flush, on disk.
  store.writeRecord(kA, std::nullopt);
  tasks.runAll();
  EXPECT_FALSE(database->data.contains(kA));
  EXPECT_FALSE(store.readRecord(kA).has_value());
}

TEST_F(RecordStoreTest, AFailedCommitIsToldOnceAndRetriedWithTheNextWrite) {
  database->refuseCommits = true;
  store.writeRecord(kA, QStringLiteral("a"));
  tasks.runAll();
  EXPECT_FALSE(store.isSaving());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("a"));  // kept in memory

  database->refuseCommits = false;
  // The signal count goes from 1 to 2 because saving recovers once; the two keys do not report
  // separately.
  store.writeRecord(kB, QStringLiteral("b"));  // any key brings the failed ones along
  tasks.runAll();
  EXPECT_TRUE(store.isSaving());
  EXPECT_EQ(told, 2);
  EXPECT_EQ(database->data.value(kA), QStringLiteral("a"));
  EXPECT_EQ(database->data.value(kB), QStringLiteral("b"));
}

TEST_F(RecordStoreTest, AKeyRewrittenDuringItsRetryStaysFailedUntilItsNewestTextIsIn) {
  database->refuseCommits = true;
  store.writeRecord(kA, QStringLiteral("old"));
  tasks.runAll();
  database->refuseCommits = false;

  // Writing another key starts the retry of "old", which leaves a gap in which the failed key can
  // be rewritten.
  store.writeRecord(kB, QStringLiteral("b"));
  ASSERT_TRUE(tasks.runOne());  // the flush starts the retry commit
  // Arrives after the retry's entries are fixed but before they commit. Clearing the failed mark
  // when "old" succeeds would claim that "new" is saved while it is still only in memory.
  store.writeRecord(kA, QStringLiteral("new"));
  ASSERT_TRUE(tasks.runOne());     // the retry of "old" commits...
  EXPECT_FALSE(store.isSaving());  // ...but "new" is not in yet
  tasks.runAll();
  EXPECT_TRUE(store.isSaving());
  // The first transaction carried "old" together with "b"; the second carries "new" alone.
  ASSERT_EQ(database->committed.size(), 2);
  EXPECT_EQ(database->committed[1], (RecordEntries{{kA, QStringLiteral("new")}}));
  EXPECT_EQ(database->data.value(kA), QStringLiteral("new"));
}

TEST_F(RecordStoreTest, AHaltedStoreKeepsWritesInMemoryUntilEverythingIsCommitted) {
  store.haltSaving();
  EXPECT_FALSE(store.isSaving());
  // The return value warns the caller, yet the cache still takes the text so that the session can
  // go on.
  EXPECT_FALSE(store.writeRecord(kA, QStringLiteral("memory only")));
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("memory only"));

  std::optional<bool> result;
  // A partial commit could mix new records with the state that caused the halt, so it is answered
  // with false and the database sees no attempt.
  store.commitRecords({{kB, QStringLiteral("x")}}, CommitScope::Some,
                      [&](bool ok) { result = ok; });
  tasks.runAll();
  EXPECT_EQ(result, false);
  EXPECT_EQ(database->attempts, 0);

  // The scope ends the halt, not the entries: this list merely deletes one key, but the caller
  // declares that it settles the whole stored state.
  store.commitRecords({{kB, std::nullopt}}, CommitScope::Everything, [&](bool ok) { result = ok; });
  tasks.runAll();
  EXPECT_EQ(result, true);
  EXPECT_TRUE(store.isSaving());
  store.writeRecord(kA, QStringLiteral("saved again"));
  tasks.runAll();
  EXPECT_EQ(database->data.value(kA), QStringLiteral("saved again"));
}

TEST_F(RecordStoreTest, CommitRecordsWaitsForTheFlushAndClearsFailedKeys) {
  // Fails just the first commit; once the list is used up, commits succeed again.
  database->nextCommitsSucceed = {false};
  store.writeRecord(kA, QStringLiteral("a"));
  tasks.runAll();
  ASSERT_FALSE(store.isSaving());

  // The key "a" is still marked as failed here, so the following commit must both wait for this
  // flush and clear that mark.
  store.writeRecord(kB, QStringLiteral("b"));  // a flush is now on its way
  std::optional<bool> result;
  store.commitRecords({{kA, QStringLiteral("c")}}, CommitScope::Some,
                      [&](bool ok) { result = ok; });
  tasks.runAll();
  EXPECT_EQ(result, true);
  // The refused first commit is not in this list, so index 1 is the commit of "c". Had it
  // overtaken the flush, the retried "a" would have overwritten it.
  ASSERT_EQ(database->committed.size(), 2);  // the flush first, then the commit
  EXPECT_EQ(database->committed[1], (RecordEntries{{kA, QStringLiteral("c")}}));
  EXPECT_TRUE(store.isSaving());
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("c"));
}

TEST_F(RecordStoreTest, AFailedCommitRecordsLeavesTheCacheAlone) {
  database->refuseCommits = true;
  std::optional<bool> result;
  // Unlike writeRecord, this changes the cache after the commit has succeeded, so a refused
  // deletion leaves "1" readable.
  store.commitRecords({{QStringLiteral("kept"), std::nullopt}}, CommitScope::Everything,
                      [&](bool ok) { result = ok; });
  tasks.runAll();
  EXPECT_EQ(result, false);
  EXPECT_EQ(store.readRecord(QStringLiteral("kept")), QStringLiteral("1"));
}

TEST_F(RecordStoreTest, WaitForWritesResolvesOnceTheFlushIsDone) {
  bool idle = false;
  store.waitForWrites([&] { idle = true; });
  EXPECT_TRUE(idle);  // nothing in flight: at once

  idle = false;
  store.writeRecord(kA, QStringLiteral("a"));
  store.waitForWrites([&] { idle = true; });
  EXPECT_FALSE(idle);
  tasks.runAll();
  EXPECT_TRUE(idle);
  EXPECT_EQ(database->data.value(kA), QStringLiteral("a"));
}

TEST_F(RecordStoreTest, WithoutADatabaseNothingIsSaved) {
  store.initialiseStore(nullptr, {});
  EXPECT_FALSE(store.isSaving());
  EXPECT_FALSE(store.writeRecord(kA, QStringLiteral("a")));
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("a"));
  // Starts with an empty map so that an answer of "no records available" differs from no answer at
  // all. The queue is not run, so the answer must come directly.
  std::optional<records::RecordMap> read = RecordMap{};
  store.readDatabase([&](std::optional<RecordMap> all) { read = all; });
  EXPECT_FALSE(read.has_value());
}

TEST_F(RecordStoreTest, ErasingClosesFirstAndSavesLaterWritesToTheFreshDatabase) {
  bool erasedWhileClosed = false;
  std::optional<bool> erased;
  store.closeAndErase(
      [&] {
        // Runs inside the erase step and records whether the database had been closed by then;
        // checking after the queue has run could not show the order.
        erasedWhileClosed = database->closes == 1;
        database->data.clear();
        return true;
      },
      [&](bool ok) { erased = ok; });
  // Written before the queue runs. Had it been saved ahead of the erase, the clear above would
  // have removed it and the final map would be empty.
  store.writeRecord(kA, QStringLiteral("after"));  // waits for the erase
  tasks.runAll();
  EXPECT_TRUE(erasedWhileClosed);
  EXPECT_EQ(erased, true);
  EXPECT_EQ(database->data, (RecordMap{{kA, QStringLiteral("after")}}));
}

// Starting afresh (a reload) must not leave anyone hanging: waiters are released, and a
// commit still running answers its caller without touching the new state.
TEST_F(RecordStoreTest, InitialisingAgainAnswersEveryoneStillWaiting) {
  store.writeRecord(kA, QStringLiteral("a"));
  bool idle = false;
  store.waitForWrites([&] { idle = true; });
  std::optional<bool> committed;
  store.commitRecords({{kB, QStringLiteral("b")}}, CommitScope::Some,
                      [&](bool ok) { committed = ok; });
  // Runs the flush but not its commit, so the old database is still busy when the store is
  // initialised again.
  ASSERT_TRUE(tasks.runOne());  // the flush of "a" is on its way

  auto fresh = std::make_shared<FakeRecordDatabase>(tasks);
  store.initialiseStore(fresh, {{kA, QStringLiteral("fresh")}});
  // The waiter is released by the initialising itself, before any further task runs.
  EXPECT_TRUE(idle);
  tasks.runAll();
  EXPECT_EQ(committed, true);  // went to the database attached now
  EXPECT_EQ(fresh->data.value(kB), QStringLiteral("b"));
  // The old commit of "a" finishes after the change, and its result must not replace the fresh
  // text or alter the saving state.
  EXPECT_EQ(store.readRecord(kA), QStringLiteral("fresh"));
  EXPECT_TRUE(store.isSaving());
}

}  // namespace
}  // namespace keystrel::records
