/*
 * Runs a restore as a chain of callbacks: wait for writes, copy the current records into a
 * journal, commit it, read it back, then commit the new records. Each path through the chain ends
 * by giving `done` one status. The callbacks hold the store by reference, so it must outlive the
 * whole chain.
 */
#include "records/restore_with_journal.h"

#include "records/record_store.h"
#include "records/restore_point.h"
#include "records/storage_keys.h"

namespace keystrel::records {
namespace {

const RecordEntries kDeleteJournal{{StorageKeys::importRestorePoint, std::nullopt}};

void applyNewRecords(RecordStore& store, const QList<std::optional<QString>>& newTexts,
                     const std::function<void(RestoreStatus)>& done) {
  RecordEntries entries;
  for (int i = 0; i < restoredKeys.size(); ++i) {
    entries.append({restoredKeys.at(i), i < newTexts.size() ? newTexts.at(i) : std::nullopt});
  }
  // The journal is deleted in the same commit as the new records. With a separate commit, a stop
  // between the two would leave a journal that undoes a finished restore at the next start.
  entries.append(kDeleteJournal.first());
  store.commitRecords(entries, CommitScope::Some, [&store, done](bool applied) {
    if (applied) {
      done(RestoreStatus::Applied);
      return;
    }
    // The commit is all or nothing, so the earlier records still stand and nothing needs writing
    // back. Removing the journal is all that is left to do.
    store.commitRecords(kDeleteJournal, CommitScope::Some, [&store, done](bool journalRemoved) {
      if (journalRemoved) {
        done(RestoreStatus::RolledBack);
        return;
      }
      // The journal stays and puts the earlier records back at the next start.
      store.haltSaving();
      done(RestoreStatus::Interrupted);
    });
  });
}

}  // namespace

void applyWithRestorePoint(RecordStore& store, QList<std::optional<QString>> newTexts,
                           const QString& operationId, const QDateTime& now,
                           std::function<void(RestoreStatus)> done) {
  // Writes already under way must finish first, or one could land after its record was copied and
  // leave the journal out of date.
  store.waitForWrites([&store, newTexts = std::move(newTexts), operationId, now, done] {
    QList<std::optional<QString>> earlier;
    // Read in the order of the restored keys, because restorePointText pairs texts with keys by
    // position.
    for (const QString& key : restoredKeys)
      earlier.append(store.readRecord(key));
    const QString journal = restorePointText(operationId, now, earlier);

    store.commitRecords(
        {{StorageKeys::importRestorePoint, journal}}, CommitScope::Some,
        [&store, newTexts, journal, done](bool written) {
          if (!written) {
            done(RestoreStatus::NotStarted);
            return;
          }
          // A commit reported as written is not enough: the records are replaced only once the
          // database gives back exactly this journal.
          store.readDatabase([&store, newTexts, journal, done](std::optional<RecordMap> database) {
            if (database && database->value(StorageKeys::importRestorePoint) == journal &&
                database->contains(StorageKeys::importRestorePoint)) {
              applyNewRecords(store, newTexts, done);
              return;
            }
            // A journal that cannot be trusted must not stay behind to be acted on later.
            store.commitRecords(kDeleteJournal, CommitScope::Some, [&store, done](bool removed) {
              if (removed) {
                done(RestoreStatus::NotStarted);
                return;
              }
              // It stays, and the next start acts on it: not a restore that changed nothing.
              store.haltSaving();
              done(RestoreStatus::Interrupted);
            });
          });
        });
  });
}

}  // namespace keystrel::records
