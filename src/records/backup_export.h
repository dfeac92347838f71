#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

namespace keystrel::records {

class BackupFolder;
class RecordStore;
struct BackupSections;

// A backup that was saved.
struct SavedBackup {
  // The name written: the dated name, or it numbered when that was taken.
  QString fileName;
  // The dated name the numbering started from.
  QString datedName;
  QDateTime savedAt;
};

// The records as they are now saved as a new backup file named from the local date, numbered
// " (1)", " (2)" … when the name is taken; none when it could not be saved.
std::optional<SavedBackup> exportBackup(const BackupSections& sections, const RecordStore& store,
                                        BackupFolder& folder, const QDateTime& now,
                                        const QString& appVersion);

}  // namespace keystrel::records
