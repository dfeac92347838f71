/*
 * Takes an import from the chosen file to the finished restore and checks the stage after each
 * step. Reading a file leads to Refused or Preview. From Preview, restore() saves a backup first
 * if there is progress here and goes on to Restoring, or stops at NoBackup when the backup is
 * declined or fails; there the learner can try again or confirm the replacement twice. The restore
 * finishes when tasks.runAll works through the queue, and close() leads back to Idle except while
 * a restore runs.
 */
#include "records/import_flow.h"

#include <gtest/gtest.h>

#include "records/backup_messages.h"
#include "records/backups.h"
#include "records/storage_keys.h"
#include "support/backup_file_samples.h"
#include "support/backup_sections.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_backup_folder.h"
#include "support/memory_records.h"
#include "support/sequence_random.h"

namespace keystrel::records {
namespace {

using Stage = ImportFlow::Stage;

// Starts without progress, because restoring then skips the backup; tests that need records call
// haveProgress first. flow is declared after the backups it is built on, since members are built
// in that order.
class ImportFlowTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  // Also called in the middle of a test, to put the earlier result back after a restore has
  // replaced it.
  void haveProgress() {
    const RecordMap earlier{
        {StorageKeys::history,
         jsonText(Json::array({testing::sampleResult(QStringLiteral("here"), 5)}))}};
    database->data = earlier;
    store.initialiseStore(database, earlier);
  }
  // The preview is ready when read returns, without running tasks. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void readSample() {
    testing::MemoryChosenFile file(testing::bytesOf(testing::sampleBackup()));
    flow.read(file);
    ASSERT_EQ(flow.stage(), Stage::Preview);
  }
  // Gives the id of the first stored result only: "here" means the earlier progress is still in
  // place, "a" that the sample has replaced it. It throws if no history is stored.
  QString storedIds() const {
    const Json history = parseJsonText(store.readRecord(StorageKeys::history).value()).value();
    return QString::fromStdString(history[0]["id"].get<std::string>());
  }

  testing::MemoryBackupFolder folder;
  testing::FixedWallClock clock;
  testing::SequenceRandom random{{1, 2, 3, 4}};
  Backups backups{store, storedValues, testing::backupSections(), folder,
                  clock, random,       QStringLiteral("0.1.0")};
  ImportFlow flow{backups};
};

TEST_F(ImportFlowTest, ARefusedFileIsReportedAndChangesNothing) {
  haveProgress();
  const RecordMap before = database->data;
  testing::MemoryChosenFile file("   \n");
  flow.read(file);
  EXPECT_EQ(flow.stage(), Stage::Refused);
  EXPECT_EQ(flow.status(), (StatusLine{refusalMessage(BackupRefusal::Empty), StatusTone::Problem}));
  tasks.runAll();
  EXPECT_EQ(database->data, before);
  EXPECT_TRUE(folder.files.isEmpty());
  EXPECT_TRUE(flow.canStart());
}

TEST_F(ImportFlowTest, WithNoProgressHereRestoreWritesAtOnceWithoutABackup) {
  readSample();
  EXPECT_FALSE(flow.hadProgress());
  // A backup is asked for, but there is nothing here to back up, so the flow goes straight to
  // Restoring and the folder stays empty.
  flow.restore(true);
  EXPECT_EQ(flow.stage(), Stage::Restoring);
  EXPECT_FALSE(flow.canStart());
  tasks.runAll();
  EXPECT_EQ(flow.stage(), Stage::Finished);
  EXPECT_TRUE(folder.files.isEmpty());
  EXPECT_EQ(flow.finishedHeading(), QStringLiteral("Progress restored"));
  EXPECT_EQ(flow.finishedText(), QStringLiteral("Your progress was restored from the file."));
  EXPECT_EQ(storedIds(), QStringLiteral("a"));

  // Closing keeps the outcome: the text of the finished stage becomes the status line shown in
  // Idle.
  flow.close();
  EXPECT_EQ(flow.stage(), Stage::Idle);
  EXPECT_EQ(flow.status(), (StatusLine{flow.finishedText(), StatusTone::Done}));
}

TEST_F(ImportFlowTest, TheSafetyBackupIsSavedFirstAndNamedInTheResult) {
  haveProgress();
  readSample();
  EXPECT_TRUE(flow.hadProgress());
  flow.restore(true);
  // Checked before the tasks run: the backup is already in the folder while the replacement still
  // waits in the queue. In the other order it could hold the restored progress instead.
  ASSERT_EQ(folder.files.size(), 1);
  // The safety backup holds the progress the restore replaces.
  EXPECT_TRUE(folder.files.first().contains("\"here\""));
  tasks.runAll();
  ASSERT_EQ(flow.stage(), Stage::Finished);
  EXPECT_TRUE(flow.finishedText().startsWith(
      QStringLiteral("Your progress was restored from the file. Your earlier progress was backed "
                     "up first. Saved at ")));
  EXPECT_EQ(storedIds(), QStringLiteral("a"));
}

// Without a backup nothing is replaced until the learner confirms twice; trying again saves
// one and goes on.
TEST_F(ImportFlowTest, NoBackupStopsTheRestoreUntilTheLearnerChooses) {
  haveProgress();
  readSample();
  flow.restore(false);
  ASSERT_EQ(flow.stage(), Stage::NoBackup);
  EXPECT_EQ(flow.noBackupText(),
            QStringLiteral("You chose not to save a backup of your current progress, so nothing "
                           "was replaced. Your progress is unchanged."));
  // The first call only asks for confirmation. Running the tasks after it proves that nothing was
  // queued, as the stored id is still "here".
  flow.replaceWithoutBackup();
  ASSERT_EQ(flow.stage(), Stage::ConfirmWithoutBackup);
  tasks.runAll();
  EXPECT_EQ(storedIds(), QStringLiteral("here"));
  flow.replaceWithoutBackup();
  tasks.runAll();
  EXPECT_EQ(flow.stage(), Stage::Finished);
  EXPECT_EQ(storedIds(), QStringLiteral("a"));
  EXPECT_TRUE(folder.files.isEmpty());

  // The second half needs a fresh start: the flow leaves Finished and the earlier progress is put
  // back, this time with a folder that fails.
  flow.close();
  haveProgress();
  folder.fails = true;
  readSample();
  flow.restore(true);
  ASSERT_EQ(flow.stage(), Stage::NoBackup);
  EXPECT_TRUE(flow.noBackupText().startsWith(
      QStringLiteral("The backup of your current progress could not be saved")));
  // With the folder still failing, trying again stays at NoBackup. Once it works, the same call
  // saves the backup and carries on with the restore without another confirmation.
  flow.tryAgain();
  EXPECT_EQ(flow.stage(), Stage::NoBackup);
  folder.fails = false;
  flow.tryAgain();
  tasks.runAll();
  EXPECT_EQ(flow.stage(), Stage::Finished);
  EXPECT_EQ(folder.files.size(), 1);
  EXPECT_EQ(storedIds(), QStringLiteral("a"));
}

TEST_F(ImportFlowTest, CancellingReturnsToIdleAndARunningRestoreIsNeverStartedTwice) {
  haveProgress();
  readSample();
  flow.close();
  EXPECT_EQ(flow.stage(), Stage::Idle);
  EXPECT_EQ(flow.status(), StatusLine{});
  EXPECT_EQ(storedIds(), QStringLiteral("here"));

  readSample();
  flow.restore(false);
  flow.replaceWithoutBackup();
  // The second call confirms and starts the restore. From here until the tasks run, further calls
  // to replace, restore, close or read must leave the stage at Restoring.
  flow.replaceWithoutBackup();
  ASSERT_EQ(flow.stage(), Stage::Restoring);
  const int attempts = database->attempts;
  flow.replaceWithoutBackup();
  flow.restore(false);
  flow.close();  // a restore that runs is seen through
  EXPECT_EQ(flow.stage(), Stage::Restoring);
  testing::MemoryChosenFile another(testing::bytesOf(testing::sampleBackup()));
  flow.read(another);
  EXPECT_EQ(flow.stage(), Stage::Restoring);
  tasks.runAll();
  EXPECT_EQ(flow.stage(), Stage::Finished);
  // The count was taken while the restore was waiting, so its growth shows that commits were still
  // attempted after the ignored calls.
  EXPECT_GT(database->attempts, attempts);
  EXPECT_EQ(storedIds(), QStringLiteral("a"));
}

TEST_F(ImportFlowTest, AFailedRestoreIsReportedInTheProblemTone) {
  readSample();
  // Refused from the first commit on, so the journal is not written and the replacement never
  // begins, hence the heading that nothing was restored.
  database->refuseCommits = true;
  flow.restore(true);
  tasks.runAll();
  ASSERT_EQ(flow.stage(), Stage::Finished);
  EXPECT_EQ(flow.finishedHeading(), QStringLiteral("Nothing was restored"));
  flow.close();
  EXPECT_EQ(flow.status().tone, StatusTone::Problem);
}

}  // namespace
}  // namespace keystrel::records
