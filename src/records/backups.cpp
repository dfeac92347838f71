/*
 * Binds the namespace's backup functions to one store, folder, clock and table of sections, so
 * callers pass only a file or a plan. Restoring is the one operation that keeps state here: a flag
 * admits one restore at a time, and the restore's callback clears it, has the stored values
 * forgotten and then reports the result.
 */
#include "records/backups.h"

#include <utility>

#include "core/wall_clock.h"
#include "records/restore_point.h"
#include "records/stored_values.h"

namespace keystrel::records {

Backups::Backups(RecordStore& store, StoredValues& values, BackupSections sections,
                 BackupFolder& folder, const core::WallClock& clock, core::RandomSource& random,
                 QString appVersion)
    : m_store(store)
    , m_values(values)
    , m_sections(std::move(sections))
    , m_folder(folder)
    , m_clock(clock)
    , m_random(random)
    , m_appVersion(std::move(appVersion)) {}

Backups::~Backups() = default;

std::optional<SavedBackup> Backups::exportBackup() {
  // The qualifier is needed: a bare exportBackup would find this method instead of the free
  // function.
  return records::exportBackup(m_sections, m_store, m_folder, m_clock.nowUtc(), m_appVersion);
}

BackupReading Backups::readBackupFile(ChosenFile& file) const {
  return records::readBackupFile(file, m_sections);
}

QList<PlanSection> Backups::currentSections() const {
  return records::currentSections(m_sections, m_store);
}

bool Backups::hasProgress() const {
  return records::hasProgress(m_store);
}

QList<PreviewRow> Backups::previewTable(const RestorePlan& plan) const {
  return records::previewTable(m_sections, plan, currentSections());
}

bool Backups::restoreFromPlan(const RestorePlan& plan, std::function<void(RestoreStatus)> done) {
  if (m_restoring) return false;
  // Set before the call, since a restore may finish, and clear the flag, before that call returns.
  m_restoring = true;
  applyWithRestorePoint(
      m_store, plan.values(), newOperationId(m_random), m_clock.nowUtc(),
      [this, alive = std::weak_ptr<bool>(m_alive), done = std::move(done)](RestoreStatus status) {
        if (!alive.lock()) return;
        // Cleared before done runs, so done sees isRestoring() as false.
        m_restoring = false;
        // Every screen reads its record again, whatever the restore left in the store.
        m_values.forgetStoredValues();
        done(status);
      });
  return true;
}

}  // namespace keystrel::records
