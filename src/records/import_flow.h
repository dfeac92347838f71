#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "records/backup_reading.h"
#include "records/restore_plan.h"
#include "records/restore_with_journal.h"

namespace keystrel::records {

class Backups;
class ChosenFile;

// How the import's status line reads.
enum class StatusTone { Plain, Done, Problem };

struct StatusLine {
  QString text;
  StatusTone tone = StatusTone::Plain;

  bool operator==(const StatusLine&) const = default;
};

// The stages of importing a backup, from choosing a file to the restore's result; each
// dialog of the import shows one stage.
class ImportFlow {
 public:
  enum class Stage {
    Idle,
    Reading,
    Refused,
    Preview,
    // The safety backup was not saved: it failed, or the learner chose not to save one.
    NoBackup,
    ConfirmWithoutBackup,
    Restoring,
    Finished,
  };
  enum class NoBackupReason { Failed, Cancelled };

  explicit ImportFlow(Backups& backups);
  ~ImportFlow();
  ImportFlow(const ImportFlow&) = delete;
  ImportFlow& operator=(const ImportFlow&) = delete;

  // Told after every change of stage.
  void onChanged(std::function<void()> changed) { m_changed = std::move(changed); }

  Stage stage() const { return m_stage; }
  const StatusLine& status() const { return m_status; }
  // Whether a new import may start: not while one is on the screen or restoring.
  bool canStart() const;

  // Reads the chosen file; a refusal is reported in the status line, a plan is previewed.
  void read(ChosenFile& file);
  // Preview: restores, first saving a backup of this computer's progress when asked to and
  // there is any.
  void restore(bool saveBackupFirst);
  // After a safety backup was not saved: saves one again, and restores if it is saved.
  void tryAgain();
  // From "no backup was saved" to the confirmation; from the confirmation, restores.
  void replaceWithoutBackup();
  // A dialog was cancelled or closed: back to idle, the finished result left reported.
  void close();

  const std::optional<RestorePlan>& plan() const { return m_plan; }
  // Whether this computer held any progress when the preview opened.
  bool hadProgress() const { return m_hadProgress; }
  NoBackupReason noBackupReason() const { return m_noBackupReason; }
  // The "no backup was saved" dialog's text.
  QString noBackupText() const;
  // The finished dialog's heading and text.
  QString finishedHeading() const;
  QString finishedText() const;

 private:
  void saveBackupThenRestore();
  void startRestore();
  void finish(RestoreStatus status);
  void moveTo(Stage stage, StatusLine status);

  Backups& m_backups;
  Stage m_stage = Stage::Idle;
  StatusLine m_status;
  std::optional<RestorePlan> m_plan;
  bool m_hadProgress = false;
  NoBackupReason m_noBackupReason = NoBackupReason::Cancelled;
  std::optional<QString> m_backupMessage;
  RestoreStatus m_restoreStatus = RestoreStatus::NotStarted;
  std::function<void()> m_changed;
  // A restore finishing after the flow is gone tells no one.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace keystrel::records
