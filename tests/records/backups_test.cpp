/*
 * Exercises exporting progress to a file and restoring it from a plan, with a database and a
 * folder held in memory. An export reads the record store, builds the JSON and hands the bytes to
 * the folder. A restore is only started by restoreFromPlan; it finishes and reports its status
 * when tasks.runAll works through the queue, so results are checked after that. Its commits go in
 * the order journal, replacement, journal removal, and one test makes them fail at different
 * points to see what the store and the database are left with.
 */
#include "records/backups.h"

#include <nlohmann/json.hpp>

#include <QMap>

#include <gtest/gtest.h>

#include "course/learning_record.h"
#include "records/backup_file.h"
#include "records/backup_folder.h"
#include "records/backup_messages.h"
#include "records/record_loading.h"
#include "records/storage_keys.h"
#include "support/backup_file_samples.h"
#include "support/backup_sections.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_records.h"
#include "support/sequence_random.h"
#include "typing/test_history_value.h"

namespace keystrel::records {
namespace {

// A name in use is answered with NameTaken and the earlier bytes stay as they are. The numbered
// name of a second export depends on this answer. The tests read the written bytes straight from
// `files`.
class MemoryFolder final : public BackupFolder {
 public:
  QMap<QString, QByteArray> files;
  Created createNew(const QString& name, const QByteArray& bytes) override {
    if (files.contains(name)) return Created::NameTaken;
    files.insert(name, bytes);
    return Created::Saved;
  }
};

// Compared character for character after a failed restore, so rewriting the save, even as equal
// JSON, would show.
const QString kCatchSave =
    QStringLiteral(R"({"version":1,"unlockedLevel":4,"bestScore":90,"stars":{},"recent":[]})");

// Members are built in the order of declaration, so backups comes after folder, clock and random,
// which its constructor is given. The store and the task queue belong to the base class and exist
// before them.
class BackupsTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  void SetUp() override {
    const RecordMap earlier{
        {StorageKeys::history,
         jsonText(Json::array({testing::sampleResult(QStringLiteral("old"), 5)}))},
        {StorageKeys::catchLetter, kCatchSave}};
    // The database and the store start from the same records. With only one of them set, what the
    // store reads would differ from what is saved, and the tests look at both.
    database->data = earlier;
    store.initialiseStore(database, earlier);
  }

  RestorePlan planOfSample() {
    // std::get throws if the sample is refused, which ends the test before an empty plan can be
    // restored.
    return std::get<RestorePlan>(
        checkBackupBytes(testing::bytesOf(testing::sampleBackup()), testing::backupSections()));
  }

  // Runs a restore to its end and gives its status, or no value if the callback was not called.
  // The callback writes to a local by reference, so the queue has to be worked through before the
  // return.
  std::optional<RestoreStatus> restore(const RestorePlan& plan) {
    std::optional<RestoreStatus> status;
    EXPECT_TRUE(backups.restoreFromPlan(plan, [&](RestoreStatus s) { status = s; }));
    tasks.runAll();
    return status;
  }

  MemoryFolder folder;
  testing::FixedWallClock clock;
  testing::SequenceRandom random{{1, 2, 3, 4}};
  Backups backups{store, storedValues, testing::backupSections(), folder,
                  clock, random,       QStringLiteral("0.1.0")};
};

TEST_F(BackupsTest, TheFileHoldsTheFiveSectionsIndentedWithAFinalLineBreak) {
  // Neither record may go into the file as stored: updatedAt is left out of the exported settings,
  // and a text that does not parse becomes a null section instead of stopping the export.
  store.writeRecord(StorageKeys::settings, QStringLiteral(R"({"duration":120,"updatedAt":"x"})"));
  store.writeRecord(StorageKeys::progress, QStringLiteral("not JSON"));
  const std::optional<SavedBackup> saved = backups.exportBackup();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->fileName, QStringLiteral("keystrel-desktop-progress-2026-12-14.json"));
  const QByteArray bytes = folder.files.value(saved->fileName);
  EXPECT_TRUE(bytes.startsWith("{\n  \"format\": \"keystrel-desktop-progress\",\n"));
  EXPECT_TRUE(bytes.endsWith("}\n"));
  const Json file = parseJsonText(QString::fromUtf8(bytes)).value();
  EXPECT_EQ(file["exportedAt"], "2026-12-14T08:51:03.120Z");
  const Json& progress = file["progress"];
  EXPECT_EQ(progress["typingHistory"].size(), 1u);
  EXPECT_TRUE(progress["learning"].is_null());
  EXPECT_EQ(progress["catchTheLetter"]["unlockedLevel"], 4);
  EXPECT_TRUE(progress["rocketTyping"].is_null());
  EXPECT_FALSE(progress["testSettings"].contains("updatedAt"));
  EXPECT_EQ(progress["testSettings"]["duration"], 120);

  // What the program writes it reads back.
  EXPECT_TRUE(
      std::holds_alternative<RestorePlan>(checkBackupBytes(bytes, testing::backupSections())));
  // The clock is fixed, so the second export wants the same dated name, finds it taken and adds a
  // number.
  EXPECT_EQ(backups.exportBackup()->fileName,
            QStringLiteral("keystrel-desktop-progress-2026-12-14 (1).json"));
}

// A file the program would refuse is never written: too large indented, it is written
// compact; too large even so, nothing is saved.
TEST_F(BackupsTest, NoBackupIsWrittenLargerThanAnImportReads) {
  // Each entry is a number padded to 20 characters: 23 bytes compact with quotes and comma, 32
  // indented with a line break and eight spaces. So 200,000 entries make about 4.6 million bytes
  // compact and 6.4 million indented, and 240,000 make about 5.5 million even compact. The size
  // limit has to lie between the two compact sizes for this test to reach both outcomes; if the
  // limit changes, these counts must too.
  const auto learningWith = [](int achievements) {
    Json record = course::LearningRecord{}.toJson();
    for (int i = 0; i < achievements; ++i)
      record["achievements"].push_back(QStringLiteral("%1").arg(i, 20).toStdString());
    return jsonText(record);
  };
  store.writeRecord(StorageKeys::progress, learningWith(200'000));
  const std::optional<SavedBackup> compact = backups.exportBackup();
  ASSERT_TRUE(compact);
  const QByteArray bytes = folder.files.value(compact->fileName);
  EXPECT_LE(bytes.size(), kBackupSizeLimit);
  EXPECT_TRUE(bytes.startsWith("{\"format\":"));
  EXPECT_TRUE(bytes.endsWith("}\n"));

  store.writeRecord(StorageKeys::progress, learningWith(240'000));
  EXPECT_FALSE(backups.exportBackup());
  EXPECT_EQ(folder.files.size(), 1);
}

TEST_F(BackupsTest, ARestoreReplacesEveryRecordAndEveryScreenReadsItAgain) {
  typing::TestHistoryValue history(records);
  ASSERT_EQ(history.history().results().front().id, QStringLiteral("old"));
  int changes = 0;
  QObject::connect(&history, &typing::TestHistoryValue::changed, [&changes] { ++changes; });

  const RestorePlan plan = planOfSample();
  // Taken before the restore, because the preview compares the plan with what is here now.
  // Afterwards the Catch the Letter save is gone and could not be listed as removed.
  const QList<PlanSection> here = backups.currentSections();
  EXPECT_TRUE(backups.hasProgress());
  EXPECT_EQ(removedByRestore(plan, here), QStringList{QStringLiteral("Catch the Letter")});
  EXPECT_EQ(
      previewNotes(plan, here),
      (QStringList{
          QStringLiteral("Not in the file, so removed from this computer: Catch the Letter."),
          QStringLiteral("Your keyboard choice and theme stay as they are on this computer.")}));

  EXPECT_EQ(restore(plan), RestoreStatus::Applied);
  EXPECT_EQ(history.history().results().front().id, QStringLiteral("a"));
  // One signal for the whole replacement: listeners go from the old results to the new ones
  // without being told of a state between.
  EXPECT_EQ(changes, 1);
  // The file had no Catch the Letter section, so the save is gone.
  EXPECT_FALSE(database->data.contains(StorageKeys::catchLetter));
  EXPECT_FALSE(store.readRecord(StorageKeys::catchLetter));
  // The journal has to be gone after a success, or the next start would find it and put the
  // earlier records back.
  EXPECT_FALSE(database->data.contains(StorageKeys::importRestorePoint));
  EXPECT_FALSE(backups.hasProgress() && backups.currentSections()[2].hasContent);
}

TEST_F(BackupsTest, AFailedRestoreLeavesTheRecordsOrPutsThemBackAtTheNextStart) {
  const RecordMap earlier = database->data;
  struct Case {
    const char* what;
    QList<bool> commits;  // journal, replacement, journal removal
    RestoreStatus status;
  } cases[] = {
      {"the journal is not written", {false}, RestoreStatus::NotStarted},
      {"the replacement fails", {true, false, true}, RestoreStatus::RolledBack},
      {"nothing can be undone", {true, false, false}, RestoreStatus::Interrupted},
  };
  for (const Case& c : cases) {
    // Each case begins with the same records. The scripted commit results are set last, so that
    // the first of them falls to the journal.
    database->data = earlier;
    store.initialiseStore(database, earlier);
    database->nextCommitsSucceed = c.commits;
    EXPECT_EQ(restore(planOfSample()), c.status) << c.what;
    // Saving stops only when the undo failed as well. The next start will put the earlier records
    // back, so a save made until then could be lost.
    EXPECT_EQ(store.isHalted(), c.status == RestoreStatus::Interrupted) << c.what;
    EXPECT_EQ(store.readRecord(StorageKeys::catchLetter), kCatchSave) << c.what;
    if (c.status != RestoreStatus::Interrupted) continue;

    // The journal stays, and the next start puts the earlier records back.
    testing::FakeDatabaseOpener opener(tasks, database);
    // A second store on the same database plays the next start of the program. It shares no memory
    // with the first, so what it reads must come from the database.
    RecordStore next(tasks);
    std::optional<RecoveryOutcome> outcome;
    loadRecords({opener, nullptr, next, clock}, [&](RecoveryOutcome o) { outcome = o; });
    tasks.runAll();
    EXPECT_EQ(outcome, RecoveryOutcome::Restored);
    EXPECT_EQ(next.readRecord(StorageKeys::catchLetter), kCatchSave);
    EXPECT_EQ(next.readRecord(StorageKeys::history), earlier.value(StorageKeys::history));
  }
}

// The first call leaves its work in the queue, so the second finds a restore running: it returns
// false and its callback is never called, which keeps the count at 1.
TEST_F(BackupsTest, ASecondRestoreWhileOneRunsIsIgnored) {
  const RestorePlan plan = planOfSample();
  int finished = 0;
  EXPECT_TRUE(backups.restoreFromPlan(plan, [&](RestoreStatus) { ++finished; }));
  EXPECT_FALSE(backups.restoreFromPlan(plan, [&](RestoreStatus) { ++finished; }));
  tasks.runAll();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(backups.isRestoring());
}

TEST(BackupMessages, TheExportMessageNamesTheFileWritten) {
  const SavedBackup saved{QStringLiteral("keystrel-desktop-progress-2026-12-14 (1).json"),
                          QStringLiteral("keystrel-desktop-progress-2026-12-14.json"),
                          testing::FixedWallClock().now};
  // The message shows local time. The expected text converts savedAt in the same way, so the test
  // holds in whatever time zone it runs.
  EXPECT_EQ(exportSavedMessage(saved),
            QStringLiteral("Saved at %1 to your Downloads folder as "
                           "keystrel-desktop-progress-2026-12-14 (1).json. If a file with that "
                           "name was already there, both are kept and the new one has a number "
                           "added, such as keystrel-desktop-progress-2026-12-14 (1).json.")
                .arg(saved.savedAt.toLocalTime().toString(QStringLiteral("HH:mm:ss"))));
  EXPECT_EQ(restoreStatusText(RestoreStatus::Applied, QStringLiteral("Saved.")),
            QStringLiteral("Your progress was restored from the file. Your earlier progress was "
                           "backed up first. Saved."));
}

}  // namespace
}  // namespace keystrel::records
