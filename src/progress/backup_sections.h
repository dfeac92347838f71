#pragma once

#include "records/backup_section.h"

namespace keystrel::progress {

// The five sections of a backup in the order of the file, each read and repaired by its
// record's owner, with the rows each adds to a restore's preview.
records::BackupSections backupSections();

}  // namespace keystrel::progress
