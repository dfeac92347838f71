#pragma once

#include "records/backup_section.h"

namespace keystrel::typing {

// The typing tests as a backup keeps them: valid results only, each with exactly its nine
// fields, newest first, as many as the history keeps.
records::BackupSection historyBackupSection();
// The test settings as a backup keeps them: read by their rules, without the time of the
// last change.
records::BackupSection settingsBackupSection();

}  // namespace keystrel::typing
