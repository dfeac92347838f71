#pragma once

#include <QString>

#include "records/backup_folder.h"

namespace keystrel::platform {

// A folder on this computer that backups are saved into (the learner's Downloads folder).
class FolderOnDisk final : public records::BackupFolder {
 public:
  explicit FolderOnDisk(QString path) : m_path(std::move(path)) {}

  Created createNew(const QString& name, const QByteArray& bytes) override;

 private:
  QString m_path;
};

}  // namespace keystrel::platform
