#pragma once

#include "records/backup_section.h"

namespace keystrel::games {

// Each game's save as a backup keeps it, through the save's own repair, with the counts of
// what it did to the ratings, the recent rounds and the rest of the save.
records::BackupSection catchBackupSection();
records::BackupSection rocketBackupSection();

}  // namespace keystrel::games
