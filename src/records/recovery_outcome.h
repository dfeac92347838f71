#pragma once

#include <QString>

namespace keystrel::records {

// What start-up loading has to tell the learner about an interrupted import.
enum class RecoveryOutcome { None, Restored, Damaged, Retry };

struct RecoveryNotice {
  QString heading;
  QString text;
};

// The modal notice for an outcome; an empty heading for `None`, which shows nothing.
RecoveryNotice recoveryNotice(RecoveryOutcome outcome);

}  // namespace keystrel::records
