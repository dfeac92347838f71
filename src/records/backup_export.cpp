/*
 * Builds the backup's bytes once, then offers them to the folder under one name after another
 * until one is free. Creating the file is itself the test for a taken name, so no other program
 * can slip in between a check and the write. No result means the bytes, the write or the names ran
 * out.
 */
#include "records/backup_export.h"

#include "records/backup_file.h"
#include "records/backup_folder.h"

namespace keystrel::records {
namespace {

// Numbers beyond this mean something is wrong with the folder, not that it is full of backups.
constexpr int kMostNumbers = 9999;

}  // namespace

std::optional<SavedBackup> exportBackup(const BackupSections& sections, const RecordStore& store,
                                        BackupFolder& folder, const QDateTime& now,
                                        const QString& appVersion) {
  const std::optional<QByteArray> bytes = backupFileBytes(sections, store, now, appVersion);
  if (!bytes) return std::nullopt;
  const QString datedName = backupFileName(now.toLocalTime().date());
  // Number 0 stands for the plain dated name. Later names are all made from that one, so suffixes
  // do not pile up.
  for (int number = 0; number <= kMostNumbers; ++number) {
    const QString name = number == 0 ? datedName : numberedBackupName(datedName, number);
    switch (folder.createNew(name, *bytes)) {
      case BackupFolder::Created::Saved:
        return SavedBackup{name, datedName, now};
      case BackupFolder::Created::Failed:
        return std::nullopt;
      // Leaves only the switch, so the loop goes on to the next number.
      case BackupFolder::Created::NameTaken:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace keystrel::records
