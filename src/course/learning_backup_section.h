#pragma once

#include "records/backup_section.h"

namespace keystrel::course {

// The learning record as a backup keeps it, with the counts of what its repair did to the
// lessons, the key statistics, the lesson in progress and the achievements.
records::BackupSection learningBackupSection();

}  // namespace keystrel::course
