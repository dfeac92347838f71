/*
 * Runs the loading of records as whole program starts and checks what is left in the database, the
 * preference storage and the store. The fixture keeps the fake database and preferences alive
 * while start() builds a new store, so a test can run a second start on what the first one left.
 * Loading may move older preference records into the database, and may act on a restore journal it
 * finds there. The fakes refuse commits, reads or opening to reach the failure paths. Work is
 * queued, so nothing may be checked before the queue has run. The last two tests check the
 * journal's text format without a database.
 */
#include "records/record_loading.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include "records/record_store.h"
#include "records/restore_point.h"
#include "records/storage_keys.h"
#include "support/fake_record_database.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_preference_storage.h"
#include "support/sequence_random.h"

namespace keystrel::records {
namespace {

using testing::FakeDatabaseOpener;
using testing::FakeRecordDatabase;
using testing::FixedWallClock;
using testing::ManualTaskQueue;
using testing::MemoryPreferenceStorage;

// Must be the text that FixedWallClock's time is written as, because the first test compares the
// stored marker with it exactly.
const QString kMarkerTime = QStringLiteral("2026-12-14T08:51:03.120Z");

// One start of the program against a database and a preference storage that outlive it.
class LoadingTest : public ::testing::Test {
 protected:
  // Replaces the store, so a cache or a halt from the previous start cannot leak into this one;
  // what carries over lives in the database and the preferences. A start that never answers fails
  // the test here, and the None returned then is just a filler.
  RecoveryOutcome start() {
    store = std::make_unique<RecordStore>(tasks);
    std::optional<RecoveryOutcome> outcome;
    // The callback writes to a local variable, which is sound because runAll drains the queue
    // before this method returns.
    loadRecords({opener, &preferences, *store, clock}, [&](RecoveryOutcome o) { outcome = o; });
    tasks.runAll();
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(RecoveryOutcome::None);
  }

  // Members are built in this order: the database needs the queue, and the opener needs both.
  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  FakeDatabaseOpener opener{tasks, database};
  MemoryPreferenceStorage preferences;
  FixedWallClock clock;
  std::unique_ptr<RecordStore> store;
};

TEST_F(LoadingTest, OlderRecordsAreMovedOnceAndThenLeftAlone) {
  // Two of these keys belong in the database. The theme does not, so it must stay behind in the
  // preferences.
  preferences.values = {{StorageKeys::history, QStringLiteral("[1]")},
                        {StorageKeys::settings, QStringLiteral("{}")},
                        {StorageKeys::theme, QStringLiteral("dark")}};
  EXPECT_EQ(start(), RecoveryOutcome::None);
  // Compares the whole map, so a theme copied into the database by mistake would fail here too.
  EXPECT_EQ(database->data, (RecordMap{{StorageKeys::history, QStringLiteral("[1]")},
                                       {StorageKeys::settings, QStringLiteral("{}")},
                                       {kMoveMarkerKey, kMarkerTime}}));
  ASSERT_EQ(database->committed.size(), 2);  // the records, then the marker once they read back
  EXPECT_EQ(preferences.values,
            (QMap<QString, QString>{{StorageKeys::theme, QStringLiteral("dark")}}));
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[1]"));
  EXPECT_FALSE(store->readRecord(kMoveMarkerKey).has_value());  // never seen by the store
  EXPECT_TRUE(store->isSaving());

  // The second start gets a new store but the same database, so the count staying at 2 shows that
  // neither the records nor the marker were committed again.
  EXPECT_EQ(start(), RecoveryOutcome::None);  // already moved: nothing is written again
  EXPECT_EQ(database->committed.size(), 2);
}

TEST_F(LoadingTest, ADatabaseValueWinsButTheOlderOneIsStillRemoved) {
  // Both sides hold the same key with different texts and there is no marker yet, so this start
  // has to settle the conflict while moving.
  database->data = {{StorageKeys::history, QStringLiteral("[\"database\"]")}};
  preferences.values = {{StorageKeys::history, QStringLiteral("[\"older\"]")}};
  start();
  EXPECT_EQ(database->data.value(StorageKeys::history), QStringLiteral("[\"database\"]"));
  EXPECT_TRUE(preferences.values.isEmpty());
  // The marker is written even though the only older record lost to the database's text; the move
  // still counts as done.
  EXPECT_TRUE(database->data.contains(kMoveMarkerKey));
}

TEST_F(LoadingTest, LeftoversAfterTheMoveAreRemovedNotMoved) {
  // With the marker already present, an older record is a leftover of a finished move. Copying it
  // could bring back data that has since been deleted from the database.
  database->data = {{kMoveMarkerKey, kMarkerTime}};
  preferences.values = {{StorageKeys::progress, QStringLiteral("{}")}};
  start();
  EXPECT_TRUE(preferences.values.isEmpty());
  EXPECT_FALSE(database->data.contains(StorageKeys::progress));
  // Clearing leftovers touches the preferences alone, so no transaction is needed.
  EXPECT_TRUE(database->committed.isEmpty());
}

TEST_F(LoadingTest, AFailedMoveRemovesNothingAndRunsWithoutSaving) {
  database->data = {{StorageKeys::history, QStringLiteral("[\"database\"]")}};
  // Reads still work, so loading knows both sides but cannot write the merged result.
  database->refuseCommits = true;
  preferences.values = {{StorageKeys::history, QStringLiteral("[\"older\"]")},
                        {StorageKeys::progress, QStringLiteral("{\"older\":1}")}};
  EXPECT_EQ(start(), RecoveryOutcome::None);
  // Both older texts must survive, including the history that loses to the database, because
  // nothing has been committed that could replace them.
  EXPECT_EQ(preferences.values.size(), 2);
  EXPECT_FALSE(store->isSaving());
  // The store shows the merge the move would have made: history comes from the database, and
  // progress from the older records because the database has none.
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[\"database\"]"));
  EXPECT_EQ(store->readRecord(StorageKeys::progress), QStringLiteral("{\"older\":1}"));
}

TEST_F(LoadingTest, AMoveThatDoesNotReadBackHasFailed) {
  preferences.values = {{StorageKeys::history, QStringLiteral("[1]")}};
  // Calls the move directly, because start() reports a RecoveryOutcome and would not show how the
  // move itself ended.
  database->refuseReads = true;  // the commit goes in, but cannot be checked
  std::optional<MoveOutcome> outcome;
  moveOlderRecords(&preferences, database, {}, clock.now,
                   [&](MoveOutcome moved, RecordMap) { outcome = moved; });
  tasks.runAll();
  EXPECT_EQ(outcome, MoveOutcome::Failed);
  // An unchecked commit is no proof that the record arrived, so the older copy must remain.
  EXPECT_EQ(preferences.values.size(), 1);
}

// The marker stands only for a move that read back equal: otherwise the older copies stay,
// what did not read back is taken out again, and the next start moves them once more.
TEST_F(LoadingTest, AMoveThatReadsBackWrongLeavesNoMarkerAndIsTriedAgain) {
  preferences.values = {{StorageKeys::history, QStringLiteral("[1]")}};
  // The commit succeeds with "[1]", but reading the key gives "[?]", so the comparison after the
  // commit must fail.
  database->readsBackAs = {{StorageKeys::history, QStringLiteral("[?]")}};
  EXPECT_EQ(start(), RecoveryOutcome::None);
  EXPECT_FALSE(database->data.contains(kMoveMarkerKey));
  EXPECT_FALSE(database->data.contains(StorageKeys::history));
  EXPECT_EQ(preferences.values.size(), 1);
  EXPECT_FALSE(store->isSaving());
  // The session runs on the older text, not on the "[?]" that the database returned.
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[1]"));

  // Reads are truthful again. With no marker and the older copy still there, the second start
  // repeats the whole move and this time finishes it.
  database->readsBackAs.clear();
  EXPECT_EQ(start(), RecoveryOutcome::None);
  EXPECT_EQ(database->data.value(StorageKeys::history), QStringLiteral("[1]"));
  EXPECT_TRUE(database->data.contains(kMoveMarkerKey));
  EXPECT_TRUE(preferences.values.isEmpty());
}

TEST_F(LoadingTest, AnUnreadablePreferenceStorageDoesNotStopLoading) {
  preferences.readable = false;
  database->data = {{StorageKeys::history, QStringLiteral("[]")}};
  EXPECT_EQ(start(), RecoveryOutcome::None);
  // Saving stays on, unlike after a refused commit, because the database itself works.
  EXPECT_TRUE(store->isSaving());
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[]"));
  EXPECT_FALSE(database->data.contains(kMoveMarkerKey));  // tried again next time
}

// Builds a journal that is valid with the default arguments; the damaged variants are made from
// it. History and settings carry texts, and the other three keys are null, meaning the record did
// not exist. Record texts are JSON inside a JSON string, so their quotes are escaped once more:
// the history decodes to ["earlier"].
QString journal(const char* operationId = "00112233445566778899aabbccddeeff",
                const char* createdAt = "2026-12-14T08:00:00.000Z") {
  return QStringLiteral(
             "{\"kind\":\"keystrel-desktop-import-restore-point\",\"recordVersion\":1,"
             "\"operationId\":\"%1\",\"createdAt\":\"%2\",\"keys\":{"
             "\"typing-test-history\":\"[\\\"earlier\\\"]\",\"keystrel-progress\":null,"
             "\"keystrel-game-catch-letter\":null,\"keystrel-game-rocket-typing\":null,"
             "\"typing-test-settings\":\"{\\\"length\\\":60}\"}}")
      .arg(QString::fromUtf8(operationId), QString::fromUtf8(createdAt));
}

TEST_F(LoadingTest, AValidJournalPutsTheEarlierRecordsBack) {
  // The marker is set so that no move takes place and the journal alone explains the changes.
  database->data = {{kMoveMarkerKey, kMarkerTime},
                    {StorageKeys::history, QStringLiteral("[\"imported\"]")},
                    {StorageKeys::progress, QStringLiteral("{\"imported\":1}")},
                    {StorageKeys::importRestorePoint, journal()}};
  EXPECT_EQ(start(), RecoveryOutcome::Restored);
  // Three effects in one comparison: history is replaced, settings appear although the database
  // had none, and the imported progress is gone. The journal has gone as well, so the next start
  // will not restore again, while the marker stays.
  EXPECT_EQ(database->data,
            (RecordMap{{kMoveMarkerKey, kMarkerTime},
                       {StorageKeys::history, QStringLiteral("[\"earlier\"]")},
                       {StorageKeys::settings, QStringLiteral("{\"length\":60}")}}));
  EXPECT_FALSE(store->readRecord(StorageKeys::progress).has_value());  // null deleted it
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[\"earlier\"]"));
  EXPECT_TRUE(store->isSaving());
}

TEST_F(LoadingTest, DamagedJournalsAreDeletedAndChangeNothing) {
  QString extraField = journal();
  // Position 1 is just after the opening brace, so the text stays valid JSON and is refused for
  // its unknown field, not for its syntax.
  extraField.insert(1, QStringLiteral("\"extra\":1,"));
  QString versionTwo = journal();
  versionTwo.replace(QStringLiteral("\"recordVersion\":1"), QStringLiteral("\"recordVersion\":2"));
  QString missingKey = journal();
  // Takes the comma out along with the key, so the JSON stays valid and the missing key is the
  // sole defect.
  missingKey.replace(QStringLiteral("\"keystrel-progress\":null,"), QString());
  QString numberForText = journal();
  // A record's earlier text may be a string or null; a number is neither.
  numberForText.replace(QStringLiteral("\"keystrel-progress\":null"),
                        QStringLiteral("\"keystrel-progress\":5"));
  // Valid JSON, but nested far deeper than any record.
  QString tooDeep = journal();
  // 70000 brackets open and close again, so the text is balanced, and a reader that recursed once
  // per level could run out of stack before it refused it.
  tooDeep.replace(QStringLiteral("\"keystrel-progress\":null"),
                  QStringLiteral("\"keystrel-progress\":") + QStringLiteral("[").repeated(70000) +
                      QStringLiteral("]").repeated(70000));
  const QString damaged[] = {extraField,
                             versionTwo,
                             missingKey,
                             numberForText,
                             journal(""),
                             journal("00112233445566778899aabbccddeeff", "yesterday"),
                             QStringLiteral("[]"),
                             QStringLiteral("not json"),
                             tooDeep};
  for (const QString& text : damaged) {
    // Every case begins from the same records, since the start before it has deleted its journal.
    database->data = {{kMoveMarkerKey, kMarkerTime},
                      {StorageKeys::history, QStringLiteral("[\"now\"]")},
                      {StorageKeys::importRestorePoint, text}};
    // Printing 200 characters is enough to tell the cases apart and keeps the 140000 brackets out
    // of a failure message.
    EXPECT_EQ(start(), RecoveryOutcome::Damaged) << text.left(200).toStdString();
    EXPECT_EQ(database->data, (RecordMap{{kMoveMarkerKey, kMarkerTime},
                                         {StorageKeys::history, QStringLiteral("[\"now\"]")}}));
    EXPECT_FALSE(store->readRecord(StorageKeys::importRestorePoint).has_value());
  }
}

TEST_F(LoadingTest, AJournalThatCannotBeAppliedShowsTheEarlierRecordsAndHaltsSaving) {
  database->data = {{kMoveMarkerKey, kMarkerTime},
                    {StorageKeys::history, QStringLiteral("[\"imported\"]")},
                    {StorageKeys::importRestorePoint, journal()}};
  // The journal is valid, but the transaction that would put its records back cannot go in.
  database->refuseCommits = true;
  EXPECT_EQ(start(), RecoveryOutcome::Retry);
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[\"earlier\"]"));
  // Halted is stronger than a failed write: later writes must not reach a database that still
  // holds the imported records and a journal waiting to be applied.
  EXPECT_TRUE(store->isHalted());
  // The journal must outlive the failure, because it is what lets the next start try again.
  EXPECT_TRUE(database->data.contains(StorageKeys::importRestorePoint));

  database->refuseCommits = false;  // the next start tries again
  EXPECT_EQ(start(), RecoveryOutcome::Restored);
}

TEST_F(LoadingTest, WithNoDatabaseAValidJournalInTheOlderStorageGivesRetry) {
  // Opening fails, so the preferences are the single source of both the records and the journal.
  opener.refuse = true;
  preferences.values = {{StorageKeys::history, QStringLiteral("[\"imported\"]")},
                        {StorageKeys::importRestorePoint, journal()}};
  EXPECT_EQ(start(), RecoveryOutcome::Retry);
  // The journal's texts are laid over the older records: history changes from imported to earlier,
  // and settings exist in the journal alone.
  EXPECT_EQ(store->readRecord(StorageKeys::history), QStringLiteral("[\"earlier\"]"));
  EXPECT_EQ(store->readRecord(StorageKeys::settings), QStringLiteral("{\"length\":60}"));
  EXPECT_FALSE(store->isSaving());
  EXPECT_EQ(preferences.values.size(), 2);  // nothing is removed from where it came from
}

TEST_F(LoadingTest, AnUnreadableDatabaseFallsBackToTheOlderRecords) {
  // Here the database opens but cannot be read, which has to end like having no database at all.
  database->refuseReads = true;
  preferences.values = {{StorageKeys::progress, QStringLiteral("{}")}};
  EXPECT_EQ(start(), RecoveryOutcome::None);
  EXPECT_EQ(store->readRecord(StorageKeys::progress), QStringLiteral("{}"));
  EXPECT_FALSE(store->isSaving());
  // False tells the caller that the text will not be saved.
  EXPECT_FALSE(store->writeRecord(StorageKeys::progress, QStringLiteral("[]")));
}

TEST(RestorePointText, OperationIdsAreSixteenRandomBytesInHex) {
  // Each 32-bit number becomes eight hex digits, highest first and padded with zeros, so 0x1 gives
  // 00000001 and four numbers give 32 characters.
  testing::SequenceRandom random({0x00112233u, 0xdeadbeefu, 0x1u, 0xffffffffu});
  EXPECT_EQ(newOperationId(random), QStringLiteral("00112233deadbeef00000001ffffffff"));
}

TEST(RestorePointText, WritesTheFiveFieldsInOrderAndReadsBack) {
  // The five texts are matched to their keys by position: history, progress, the two games, then
  // settings. An absent text is written as null.
  const QString text = restorePointText(
      QStringLiteral("ab"), QDateTime(QDate(2026, 12, 14), QTime(8, 0), QTimeZone::utc()),
      {QStringLiteral("[]"), std::nullopt, std::nullopt, std::nullopt, QStringLiteral("{}")});
  // Compares the raw text, so a change in field order fails here even though a JSON reader would
  // not notice it.
  EXPECT_EQ(text, QStringLiteral(
                      "{\"kind\":\"keystrel-desktop-import-restore-point\",\"recordVersion\":1,"
                      "\"operationId\":\"ab\",\"createdAt\":\"2026-12-14T08:00:00.000Z\",\"keys\":{"
                      "\"typing-test-history\":\"[]\",\"keystrel-progress\":null,"
                      "\"keystrel-game-catch-letter\":null,\"keystrel-game-rocket-typing\":null,"
                      "\"typing-test-settings\":\"{}\"}}"));
  // The id "ab" is accepted, so reading does not insist on the 32 digits that newOperationId
  // produces.
  const std::optional<RestorePoint> point = readRestorePoint(text);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->earlierTexts.size(), 5);
  EXPECT_EQ(point->earlierTexts[0], QStringLiteral("[]"));
  EXPECT_EQ(point->earlierTexts[1], std::nullopt);
}

}  // namespace
}  // namespace keystrel::records
