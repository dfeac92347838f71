#pragma once

#include <variant>

#include <QByteArray>

#include "records/restore_plan.h"

namespace keystrel::records {

class ChosenFile;
struct BackupSections;

// Why a file was not accepted, by the first check it failed.
enum class BackupRefusal {
  TooLarge,
  Unreadable,
  Empty,
  NotJson,
  WebsiteExport,
  OtherFormat,
  NewerVersion,
  Malformed,
  NothingToRestore,
};

// No object in a backup holds more fields than this; a file that does is not read as JSON.
// Every record keeps far fewer (a few hundred keys at most).
constexpr int kMaxBackupObjectFields = 1000;

// A file's refusal, or its plan when accepted.
using BackupReading = std::variant<BackupRefusal, RestorePlan>;

// Checks and repairs a chosen file, reading no more of it than a backup may hold.
BackupReading readBackupFile(ChosenFile& file, const BackupSections& sections);
// The same for bytes already read.
BackupReading checkBackupBytes(const QByteArray& bytes, const BackupSections& sections);

}  // namespace keystrel::records
