#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "records/backup_export.h"
#include "records/backup_preview.h"
#include "records/backup_reading.h"
#include "records/backup_section.h"
#include "records/restore_plan.h"
#include "records/restore_with_journal.h"

namespace keystrel::core {
class RandomSource;
class WallClock;
}  // namespace keystrel::core

namespace keystrel::records {

class BackupFolder;
class ChosenFile;
class RecordStore;
class StoredValues;

// What the data panel does with backups: export, check a chosen file, compare it with this
// computer, and restore it. The sections come from the records' owners.
class Backups {
 public:
  Backups(RecordStore& store, StoredValues& values, BackupSections sections, BackupFolder& folder,
          const core::WallClock& clock, core::RandomSource& random, QString appVersion);
  ~Backups();
  Backups(const Backups&) = delete;
  Backups& operator=(const Backups&) = delete;

  std::optional<SavedBackup> exportBackup();
  BackupReading readBackupFile(ChosenFile& file) const;

  // This computer's records as sections, for the preview's "now" column and its notes.
  QList<PlanSection> currentSections() const;
  bool hasProgress() const;
  // The preview's table of what the plan holds beside what this computer holds now.
  QList<PreviewRow> previewTable(const RestorePlan& plan) const;

  // Replaces the five records by the plan's all or nothing, then has every screen read its
  // record again. False, starting nothing, while another restore runs.
  bool restoreFromPlan(const RestorePlan& plan, std::function<void(RestoreStatus)> done);
  bool isRestoring() const { return m_restoring; }

 private:
  RecordStore& m_store;
  StoredValues& m_values;
  BackupSections m_sections;
  BackupFolder& m_folder;
  const core::WallClock& m_clock;
  core::RandomSource& m_random;
  QString m_appVersion;
  bool m_restoring = false;
  // A restore finishing after this is gone tells no one.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace keystrel::records
