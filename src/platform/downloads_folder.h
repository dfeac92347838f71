#pragma once

#include "records/backup_folder.h"

namespace keystrel::platform {

// The learner's Downloads folder, found afresh for each backup and made when it is missing.
class DownloadsFolder final : public records::BackupFolder {
 public:
  Created createNew(const QString& name, const QByteArray& bytes) override;
};

}  // namespace keystrel::platform
