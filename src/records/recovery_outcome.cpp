/*
 * Turns each outcome of start-up recovery into fixed wording for the learner; it keeps no state
 * and changes no record.
 */
#include "records/recovery_outcome.h"

namespace keystrel::records {

RecoveryNotice recoveryNotice(RecoveryOutcome outcome) {
  switch (outcome) {
    case RecoveryOutcome::Restored:
      return {QStringLiteral("Your earlier progress is back"),
              QStringLiteral("An import did not finish the last time Keystrel was open, so "
                             "Keystrel put back the progress you had before it. Nothing from "
                             "that file was kept. You can import it again from Progress, under "
                             "Your data.")};
    case RecoveryOutcome::Damaged:
      return {QStringLiteral("An import may not have finished"),
              QStringLiteral("Keystrel found a note from an import it could not read, so it "
                             "changed nothing. If your progress does not look right, import your "
                             "backup file again from Progress, under Your data.")};
    // This text promises another attempt, so the outcome fits only while the journal is still
    // stored for the next start.
    case RecoveryOutcome::Retry:
      return {QStringLiteral("An import did not finish"),
              QStringLiteral("An import did not finish the last time Keystrel was open, and "
                             "Keystrel could not put back your earlier progress just now. It "
                             "will try again the next time Keystrel opens.")};
    // `None` falls out of the switch to the empty notice below, so callers can test the heading.
    // Without a default label, a compiler with switch warnings on can point out a new outcome that
    // has no text.
    case RecoveryOutcome::None:
      break;
  }
  return {};
}

}  // namespace keystrel::records
