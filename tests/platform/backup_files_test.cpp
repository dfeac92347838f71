/*
 * Tests backup reading and writing against a real temporary folder. One half offers
 * LocalChosenFile files around the size limit and things that are not regular files; the other
 * exports through a FolderOnDisk twice at the same fixed time and looks at the names and files
 * left behind.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/folder_on_disk.h"
#include "platform/local_chosen_file.h"
#include "records/backup_export.h"
#include "records/backup_file.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "support/backup_sections.h"
#include "support/fixed_wall_clock.h"
#include "support/manual_task_queue.h"

namespace keystrel::platform {
namespace {

using Outcome = records::ChosenFileBytes::Outcome;

class BackupFilesTest : public ::testing::Test {
 protected:
  QString pathOf(const char* name) const {
    return QDir(folder.path()).filePath(QString::fromLatin1(name));
  }
  // Only the size matters, so the content is spaces. The file is closed, and its bytes are written
  // out, when the local QFile goes out of scope.
  QString written(const char* name, qint64 size) const {
    QFile file(pathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, ' '));
    return file.fileName();
  }

  QTemporaryDir folder;
};

TEST_F(BackupFilesTest, AChosenFileIsReadOnlyWhenRegularAndWithinTheLimit) {
  const QString fifo = pathOf("pipe");
  // Nobody writes to this pipe, so a reader that simply opened it would block and hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    const char* what;
    QString path;
    Outcome outcome;
  } cases[] = {
      {"exactly the limit", written("exact.json", records::kBackupSizeLimit), Outcome::Read},
      {"one byte more", written("larger.json", records::kBackupSizeLimit + 1), Outcome::TooLarge},
      {"empty", written("empty.json", 0), Outcome::Read},
      {"a pipe", fifo, Outcome::Unreadable},
      {"a folder", folder.path(), Outcome::Unreadable},
      {"a device", QStringLiteral("/dev/zero"), Outcome::Unreadable},
      {"nothing there", pathOf("missing.json"), Outcome::Unreadable},
  };
  for (const Case& c : cases) {
    const records::ChosenFileBytes read =
        LocalChosenFile(c.path).readAtMost(records::kBackupSizeLimit);
    EXPECT_EQ(read.outcome, c.outcome) << c.what;
    // Holds for each outcome, so a file that is too large must not hand over more than the limit
    // either.
    EXPECT_LE(read.bytes.size(), records::kBackupSizeLimit) << c.what;
  }
  // The loop sets only an upper bound on the size; this shows that a file of exactly the limit
  // arrives whole.
  EXPECT_EQ(
      LocalChosenFile(pathOf("exact.json")).readAtMost(records::kBackupSizeLimit).bytes.size(),
      records::kBackupSizeLimit);
}

TEST_F(BackupFilesTest, ExportingTwiceInADayKeepsBothFiles) {
  testing::ManualTaskQueue tasks;
  records::RecordStore store(tasks);
  store.initialiseStore(nullptr, {{records::StorageKeys::settings, QStringLiteral("{}")}});
  FolderOnDisk downloads(folder.path());
  // The clock stands still, so both exports ask for the same dated name and the second has to step
  // aside.
  const testing::FixedWallClock clock;
  const auto exportNow = [&] {
    return records::exportBackup(testing::backupSections(), store, downloads, clock.now,
                                 QStringLiteral("0.1.0"));
  };
  const std::optional<records::SavedBackup> first = exportNow();
  const std::optional<records::SavedBackup> second = exportNow();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->fileName, QStringLiteral("keystrel-desktop-progress-2026-12-14.json"));
  EXPECT_EQ(second->fileName, QStringLiteral("keystrel-desktop-progress-2026-12-14 (1).json"));
  // The dated name stays the one asked for, without the (1) that the saved file received.
  EXPECT_EQ(second->datedName, first->fileName);
  QFile kept(pathOf("keystrel-desktop-progress-2026-12-14.json"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_TRUE(kept.readAll().endsWith("}\n"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

  // A folder that does not exist gives an empty result, not a file elsewhere.
  FolderOnDisk gone(pathOf("no such folder"));
  EXPECT_FALSE(records::exportBackup(testing::backupSections(), store, gone, clock.now,
                                     QStringLiteral("0.1.0")));
}

}  // namespace
}  // namespace keystrel::platform
