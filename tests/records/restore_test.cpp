/*
 * Checks that replacing the records with imported ones either completes or can be undone, even
 * across a stop of the program. The steps are separate commits: pending writes, the journal with
 * the earlier texts, the replacement, and an undo if the replacement fails. Each test makes chosen
 * commits fail through nextCommitsSucceed, so its list must follow that order. Where the journal
 * is left behind, the test loads a second store from the same database and expects the earlier
 * records back.
 */
#include <gtest/gtest.h>

#include "records/record_loading.h"
#include "records/record_store.h"
#include "records/restore_with_journal.h"
#include "records/storage_keys.h"
#include "support/fake_record_database.h"
#include "support/fixed_wall_clock.h"

namespace keystrel::records {
namespace {

using testing::FakeRecordDatabase;
using testing::FixedWallClock;
using testing::ManualTaskQueue;

// The three keys not listed have no earlier record, so undoing an import must delete them, not
// merely rewrite these two.
const RecordMap kEarlier{{StorageKeys::history, QStringLiteral("[\"earlier\"]")},
                         {StorageKeys::settings, QStringLiteral("{\"old\":true}")}};
// One entry for each of the five keys in the journal's order: history, progress, the two games,
// settings. An absent text deletes the record, which is why an applied import removes the
// settings.
const QList<std::optional<QString>> kImported{QStringLiteral("[\"imported\"]"),
                                              QStringLiteral("{\"lessons\":1}"), std::nullopt,
                                              std::nullopt, std::nullopt};

class RestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Database and cache start with the same records, so a difference found later was made by the
    // restore.
    database->data = kEarlier;
    store.initialiseStore(database, kEarlier);
  }

  // Runs one import to its end by draining the queue. A missing answer fails the test here, so the
  // NotStarted returned in that case cannot pass unnoticed.
  RestoreStatus restore() {
    std::optional<RestoreStatus> status;
    applyWithRestorePoint(store, kImported, QStringLiteral("0123456789abcdef0123456789abcdef"),
                          clock.now, [&](RestoreStatus s) { status = s; });
    tasks.runAll();
    EXPECT_TRUE(status.has_value());
    return status.value_or(RestoreStatus::NotStarted);
  }

  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  RecordStore store{tasks};
  FixedWallClock clock;
};

TEST_F(RestoreTest, AppliedReplacesTheFiveRecordsAndRemovesTheJournal) {
  EXPECT_EQ(restore(), RestoreStatus::Applied);
  const RecordMap expected{{StorageKeys::history, QStringLiteral("[\"imported\"]")},
                           {StorageKeys::progress, QStringLiteral("{\"lessons\":1}")}};
  // The database matches exactly, so the journal is gone too. It has to leave in the same commit
  // as the replacement, since there are just two commits in total.
  EXPECT_EQ(database->data, expected);
  EXPECT_EQ(store.readRecord(StorageKeys::history), QStringLiteral("[\"imported\"]"));
  EXPECT_FALSE(store.readRecord(StorageKeys::settings).has_value());
  // The journal went in alone, before anything was replaced.
  ASSERT_EQ(database->committed.size(), 2);
  // If the journal shared a transaction with the replacement, there would be no moment at which it
  // could be checked first.
  EXPECT_EQ(database->committed[0].size(), 1);
  EXPECT_EQ(database->committed[0][0].key, StorageKeys::importRestorePoint);
}

TEST_F(RestoreTest, PendingWritesAreSavedBeforeTheSnapshot) {
  // Still in the queue when the restore begins. A snapshot from the disk taken too early would
  // miss it, and an undo would then lose what was typed.
  store.writeRecord(StorageKeys::history, QStringLiteral("[\"just typed\"]"));
  // Failing both the apply and the undo keeps the journal in the database, where its contents can
  // be looked at.
  database->nextCommitsSucceed = {true, true, false, false};  // flush, journal, apply, undo
  EXPECT_EQ(restore(), RestoreStatus::Interrupted);
  ASSERT_TRUE(database->data.contains(StorageKeys::importRestorePoint));
  EXPECT_TRUE(
      database->data.value(StorageKeys::importRestorePoint).contains(QStringLiteral("just typed")));
}

TEST_F(RestoreTest, AJournalThatCannotBeWrittenMeansNothingStarts) {
  database->refuseCommits = true;
  EXPECT_EQ(restore(), RestoreStatus::NotStarted);
  EXPECT_EQ(database->data, kEarlier);
}

TEST_F(RestoreTest, AJournalThatDoesNotReadBackIsRemovedAndNothingStarts) {
  // The journal is committed but cannot be verified. Replacing records without a proven way back
  // is not allowed, so the journal is removed and the import ends there.
  database->refuseReads = true;
  EXPECT_EQ(restore(), RestoreStatus::NotStarted);
  EXPECT_EQ(database->data, kEarlier);
  // The removal succeeded, so nothing is left for the next start to act on and saving may go on.
  EXPECT_TRUE(store.isSaving());
}

// A journal left behind is acted on at the next start, so this is no restore that changed
// nothing: saving halts and the next start puts the earlier records back.
TEST_F(RestoreTest, AJournalThatCanNeitherBeVerifiedNorRemovedIsInterrupted) {
  database->refuseReads = true;
  database->nextCommitsSucceed = {true, false};  // journal, its removal
  EXPECT_EQ(restore(), RestoreStatus::Interrupted);
  EXPECT_TRUE(store.isHalted());
  ASSERT_TRUE(database->data.contains(StorageKeys::importRestorePoint));

  // The next start can read again. Its commit succeeds as well, because both planned answers have
  // been used up.
  database->refuseReads = false;
  testing::FakeDatabaseOpener opener(tasks, database);
  RecordStore next(tasks);
  std::optional<RecoveryOutcome> outcome;
  // There is no preference storage in this start, so the records can come from the database alone.
  loadRecords({opener, nullptr, next, clock}, [&](RecoveryOutcome o) { outcome = o; });
  tasks.runAll();
  EXPECT_EQ(outcome, RecoveryOutcome::Restored);
  EXPECT_FALSE(database->data.contains(StorageKeys::importRestorePoint));
  EXPECT_EQ(next.readRecord(StorageKeys::history), kEarlier.value(StorageKeys::history));
  EXPECT_EQ(next.readRecord(StorageKeys::settings), kEarlier.value(StorageKeys::settings));
}

TEST_F(RestoreTest, AFailedReplacementIsRolledBack) {
  // The undo is the third commit and has no planned answer, so it succeeds and the result is
  // RolledBack, not Interrupted.
  database->nextCommitsSucceed = {true, false};  // journal, apply
  EXPECT_EQ(restore(), RestoreStatus::RolledBack);
  EXPECT_EQ(database->data, kEarlier);
  EXPECT_EQ(store.readRecord(StorageKeys::history), QStringLiteral("[\"earlier\"]"));
}

// The journal keeps the earlier texts exactly, even a surrogate without its partner (which
// a record from an older version may hold).
TEST_F(RestoreTest, AnInterruptedRestoreIsUndoneAtTheNextStart) {
  const QString earlierHistories[] = {
      QStringLiteral("[\"earlier\"]"),
      QStringLiteral("[\"") + QChar(0xD800) + QStringLiteral("\",\"\\ud83d\"]"),
  };
  for (const QString& earlierHistory : earlierHistories) {
    RecordMap earlier = kEarlier;
    earlier.insert(StorageKeys::history, earlierHistory);
    // Each pass needs the database and the cache to agree again, since the pass before it ended
    // with a halted store and a changed history.
    database->data = earlier;
    store.initialiseStore(database, earlier);
    database->nextCommitsSucceed = {true, false, false};  // journal, apply, undo
    EXPECT_EQ(restore(), RestoreStatus::Interrupted);
    EXPECT_TRUE(store.isHalted());
    EXPECT_TRUE(database->data.contains(StorageKeys::importRestorePoint));

    // Pretend the replacement did half its work before the program stopped.
    database->data.insert(StorageKeys::history, QStringLiteral("[\"imported\"]"));
    testing::FakeDatabaseOpener opener(tasks, database);
    RecordStore next(tasks);
    std::optional<RecoveryOutcome> outcome;
    loadRecords({opener, nullptr, next, clock}, [&](RecoveryOutcome o) { outcome = o; });
    tasks.runAll();
    EXPECT_EQ(outcome, RecoveryOutcome::Restored);
    // Compared as the original text, so even one replaced character in the journal's round trip
    // would show.
    EXPECT_EQ(next.readRecord(StorageKeys::history), earlierHistory);
    EXPECT_EQ(database->data.value(StorageKeys::history), earlierHistory);
    EXPECT_EQ(next.readRecord(StorageKeys::settings), QStringLiteral("{\"old\":true}"));
    EXPECT_FALSE(database->data.contains(StorageKeys::importRestorePoint));
  }
}

}  // namespace
}  // namespace keystrel::records
