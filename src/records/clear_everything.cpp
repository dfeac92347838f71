/*
 * Removes the records from the older preference storage and the database, puts the values and
 * theme back to their defaults, then erases the data area. The erase waits for pending writes, and
 * its result is joined with the commit's in one shared ClearedData.
 */
#include "records/clear_everything.h"

#include <memory>

#include "records/preference_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"
#include "records/stored_values.h"

namespace keystrel::records {

void clearEverything(const EverythingToClear& parts, std::function<void(ClearedData)> done) {
  // The journal goes first, so a restore point is never left behind without its records.
  QStringList keys{StorageKeys::importRestorePoint};
  for (const QString& key : databaseKeys) {
    if (key != StorageKeys::importRestorePoint) keys.append(key);
  }
  if (parts.olderStorage) {
    for (const QString& key : keys)
      parts.olderStorage->removeValue(key);
  }

  RecordEntries deletions;
  for (const QString& key : databaseKeys)
    deletions.append({key, std::nullopt});
  auto cleared = std::make_shared<ClearedData>();
  // If the commit fails, removedKeys stays empty, but the steps below still run.
  parts.store.commitRecords(deletions, CommitScope::Everything, [cleared](bool committed) {
    if (committed) cleared->removedKeys = databaseKeys;
  });
  parts.values.resetStoredValues(databaseKeys);
  if (parts.resetTheme) parts.resetTheme();
  parts.values.resetStoredValues({StorageKeys::interface});

  // The callback may run after parts is gone, so it captures the store by reference and copies the
  // erase function.
  RecordStore& store = parts.store;
  parts.store.waitForWrites([&store, erase = parts.eraseData, cleared, done = std::move(done)] {
    store.closeAndErase(
        erase ? erase : [] { return true; },
        [cleared, done](bool erased) {
          cleared->erased = erased;
          if (done) done(*cleared);
        });
  });
}

}  // namespace keystrel::records
