#pragma once

// The backup's sections as the program lays them out from the records' owners.

#include "progress/backup_sections.h"

namespace keystrel::testing {

inline records::BackupSections backupSections() {
  return progress::backupSections();
}

}  // namespace keystrel::testing
