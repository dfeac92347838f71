/*
 * Drives an import as a state machine: a file is read, then refused or previewed, and a previewed
 * plan is restored, with a detour when no safety backup was saved. Calls that do not fit the
 * current stage are ignored, so a late or repeated click changes nothing. Stage changes go through
 * moveTo, which tells the listener. The plan is held from the preview until the dialog is closed
 * or another file is read.
 */
#include "records/import_flow.h"

#include "records/backup_messages.h"
#include "records/backups.h"

namespace keystrel::records {

ImportFlow::ImportFlow(Backups& backups) : m_backups(backups) {}

ImportFlow::~ImportFlow() = default;

bool ImportFlow::canStart() const {
  switch (m_stage) {
    case Stage::Idle:
    case Stage::Refused:
      // The stage alone is not enough: the shared Backups may be restoring for another caller.
      return !m_backups.isRestoring();
    default:
      return false;
  }
}

void ImportFlow::read(ChosenFile& file) {
  if (!canStart()) return;
  m_plan.reset();
  m_backupMessage.reset();
  moveTo(Stage::Reading, {QStringLiteral("Reading the file."), StatusTone::Plain});
  BackupReading reading = m_backups.readBackupFile(file);
  if (const auto* refusal = std::get_if<BackupRefusal>(&reading)) {
    moveTo(Stage::Refused, {refusalMessage(*refusal), StatusTone::Problem});
    return;
  }
  m_plan = std::get<RestorePlan>(std::move(reading));
  // Taken once here, so restore() decides by what the preview showed.
  m_hadProgress = m_backups.hasProgress();
  moveTo(Stage::Preview, {});
}

void ImportFlow::restore(bool saveBackupFirst) {
  if (m_stage != Stage::Preview) return;
  // With no progress to protect, saveBackupFirst is not looked at.
  if (!m_hadProgress) {
    startRestore();
  } else if (saveBackupFirst) {
    saveBackupThenRestore();
  } else {
    m_noBackupReason = NoBackupReason::Cancelled;
    moveTo(Stage::NoBackup, {});
  }
}

void ImportFlow::tryAgain() {
  if (m_stage != Stage::NoBackup && m_stage != Stage::ConfirmWithoutBackup) return;
  saveBackupThenRestore();
}

void ImportFlow::replaceWithoutBackup() {
  // Replacing without a backup takes two calls: the first only opens the confirmation, the second
  // restores.
  if (m_stage == Stage::NoBackup) {
    moveTo(Stage::ConfirmWithoutBackup, {});
  } else if (m_stage == Stage::ConfirmWithoutBackup) {
    // The finished text must not mention a backup when this restore went ahead without one.
    m_backupMessage.reset();
    startRestore();
  }
}

void ImportFlow::close() {
  switch (m_stage) {
    case Stage::Preview:
    case Stage::NoBackup:
    case Stage::ConfirmWithoutBackup:
      m_plan.reset();
      moveTo(Stage::Idle, {});
      return;
    case Stage::Finished:
      m_plan.reset();
      // The finished text moves to the status line, so the result stays visible after the dialog
      // closes. Any status but Applied is shown as a problem.
      moveTo(Stage::Idle,
             {finishedText(),
              m_restoreStatus == RestoreStatus::Applied ? StatusTone::Done : StatusTone::Problem});
      return;
    default:
      return;  // a restore that runs is seen through
  }
}

QString ImportFlow::noBackupText() const {
  return (m_noBackupReason == NoBackupReason::Failed
              ? QStringLiteral("The backup of your current progress could not be saved")
              : QStringLiteral("You chose not to save a backup of your current progress")) +
         QStringLiteral(", so nothing was replaced. Your progress is unchanged.");
}

QString ImportFlow::finishedHeading() const {
  return restoreHeading(m_restoreStatus);
}

QString ImportFlow::finishedText() const {
  return restoreStatusText(m_restoreStatus, m_backupMessage);
}

void ImportFlow::saveBackupThenRestore() {
  const std::optional<SavedBackup> saved = m_backups.exportBackup();
  if (!saved) {
    m_noBackupReason = NoBackupReason::Failed;
    moveTo(Stage::NoBackup, {});
    return;
  }
  m_backupMessage = exportSavedMessage(*saved);
  startRestore();
}

void ImportFlow::startRestore() {
  if (!m_plan) return;
  const std::weak_ptr<bool> alive = m_alive;
  // If the callback has already run, the stage is Finished by the time this returns. Moving to
  // Restoring then would strand the flow, because close() does not leave that stage.
  const bool started = m_backups.restoreFromPlan(*m_plan, [this, alive](RestoreStatus status) {
    if (alive.expired()) return;
    finish(status);
  });
  // A restore may finish before it returns: only one still running is shown as such.
  if (started && m_backups.isRestoring()) moveTo(Stage::Restoring, m_status);
}

void ImportFlow::finish(RestoreStatus status) {
  m_restoreStatus = status;
  moveTo(Stage::Finished, {});
}

// The listener is called last, so it reads the new stage and status together.
void ImportFlow::moveTo(Stage stage, StatusLine status) {
  m_stage = stage;
  m_status = std::move(status);
  if (m_changed) m_changed();
}

}  // namespace keystrel::records
