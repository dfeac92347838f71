#include "records/record_loading.h"

#include "core/iso_date.h"
#include "core/wall_clock.h"
#include "records/preference_storage.h"
#include "records/record_store.h"
#include "records/restore_point.h"
#include "records/storage_keys.h"

namespace keystrel::records {
namespace {

RecordMap olderRecords(PreferenceStorage* preferences) {
  RecordMap found;
  if (!preferences || !preferences->isReadable()) return found;
  for (const QString& key : databaseKeys) {
    if (const std::optional<QString> text = preferences->value(key)) found.insert(key, *text);
  }
  return found;
}

void removeOlderRecords(PreferenceStorage* preferences, const RecordMap& found) {
  if (!preferences) return;
  for (const QString& key : found.keys())
    preferences->removeValue(key);
}

// True when the database holds exactly what the entries put (a deletion reads as absent).
bool readsBack(const RecordMap& database, const RecordEntries& entries) {
  for (const RecordEntry& entry : entries) {
    const auto it = database.constFind(entry.key);
    const std::optional<QString> stored =
        it == database.cend() ? std::nullopt : std::optional<QString>(*it);
    if (stored != entry.text) return false;
  }
  return true;
}

// Commits the entries, reads the whole database back and says whether all of them are there.
void commitAndVerify(const std::shared_ptr<RecordDatabase>& database, const RecordEntries& entries,
                     std::function<void(bool, RecordMap)> done) {
  database->commit(entries, [database, entries, done](std::optional<QString> error) {
    if (error) {
      done(false, {});
      return;
    }
    database->readAll([entries, done](std::optional<RecordMap> readBack) {
      if (!readBack || !readsBack(*readBack, entries)) {
        done(false, {});
        return;
      }
      done(true, *readBack);
    });
  });
}

// The run goes on without saving: older records, with the database's over them.
void loadWithoutSaving(PreferenceStorage* preferences, const RecordMap& databaseRecords,
                       RecordStore& store, std::function<void(RecoveryOutcome)> done) {
  RecordMap records = olderRecords(preferences);
  for (auto it = databaseRecords.cbegin(); it != databaseRecords.cend(); ++it) {
    records.insert(it.key(), it.value());
  }
  records.remove(kMoveMarkerKey);
  recoverRestore(std::make_shared<RefusingDatabase>(), records,
                 [&store, done](RecoveryOutcome outcome, RecordMap recovered) {
                   store.initialiseStore(nullptr, std::move(recovered));
                   done(outcome);
                 });
}

}  // namespace

void moveOlderRecords(PreferenceStorage* preferences,
                      const std::shared_ptr<RecordDatabase>& database, RecordMap databaseRecords,
                      const QDateTime& now, std::function<void(MoveOutcome, RecordMap)> done) {
  if (preferences && !preferences->isReadable()) {
    done(MoveOutcome::Unreadable, std::move(databaseRecords));
    return;
  }
  const RecordMap found = olderRecords(preferences);
  if (databaseRecords.contains(kMoveMarkerKey)) {
    removeOlderRecords(preferences, found);
    done(found.isEmpty() ? MoveOutcome::AlreadyMoved : MoveOutcome::LeftoversRemoved,
         std::move(databaseRecords));
    return;
  }
  // A database value always wins over an older one.
  RecordEntries entries;
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    if (!databaseRecords.contains(it.key())) entries.append({it.key(), it.value()});
  }
  entries.append({kMoveMarkerKey, core::formatIsoDateTime(now)});
  commitAndVerify(database, entries,
                  [preferences, found, databaseRecords, done](bool moved, RecordMap readBack) {
                    if (!moved) {
                      done(MoveOutcome::Failed, databaseRecords);
                      return;
                    }
                    removeOlderRecords(preferences, found);
                    done(found.isEmpty() ? MoveOutcome::NothingToMove : MoveOutcome::Moved,
                         std::move(readBack));
                  });
}

void recoverRestore(const std::shared_ptr<RecordDatabase>& database, RecordMap records,
                    std::function<void(RecoveryOutcome, RecordMap)> done) {
  const auto journal = records.constFind(StorageKeys::importRestorePoint);
  if (journal == records.cend()) {
    done(RecoveryOutcome::None, std::move(records));
    return;
  }
  const std::optional<RestorePoint> point = readRestorePoint(*journal);
  if (!point) {
    records.remove(StorageKeys::importRestorePoint);
    // Whether or not the deletion commits, nothing was changed: a failed one is met again.
    database->commit(
        {{StorageKeys::importRestorePoint, std::nullopt}},
        [records, done](std::optional<QString>) { done(RecoveryOutcome::Damaged, records); });
    return;
  }
  RecordEntries entries;
  for (int i = 0; i < restoredKeys.size(); ++i) {
    entries.append({restoredKeys.at(i), point->earlierTexts.at(i)});
  }
  entries.append({StorageKeys::importRestorePoint, std::nullopt});
  commitAndVerify(database, entries,
                  [records, entries, done](bool restored, RecordMap readBack) mutable {
                    if (restored) {
                      done(RecoveryOutcome::Restored, std::move(readBack));
                      return;
                    }
                    // Show the earlier records for this run; the journal stays for the next.
                    for (int i = 0; i < restoredKeys.size(); ++i) {
                      const RecordEntry& entry = entries.at(i);
                      if (entry.text) {
                        records.insert(entry.key, *entry.text);
                      } else {
                        records.remove(entry.key);
                      }
                    }
                    done(RecoveryOutcome::Retry, std::move(records));
                  });
}

void loadRecords(const LoadingDependencies& dependencies,
                 std::function<void(RecoveryOutcome)> done) {
  PreferenceStorage* preferences = dependencies.preferences;
  RecordStore& store = dependencies.store;
  const QDateTime now = dependencies.clock.nowUtc();
  dependencies.opener.open([preferences, &store, now, done](
                               std::shared_ptr<RecordDatabase> database, const QString&) {
    if (!database) {
      loadWithoutSaving(preferences, {}, store, done);
      return;
    }
    database->readAll([preferences, &store, now, done, database](std::optional<RecordMap> read) {
      if (!read) {
        loadWithoutSaving(preferences, {}, store, done);
        return;
      }
      moveOlderRecords(
          preferences, database, *read, now,
          [preferences, &store, done, database, read](MoveOutcome moved, RecordMap records) {
            if (moved == MoveOutcome::Failed) {
              loadWithoutSaving(preferences, *read, store, done);
              return;
            }
            recoverRestore(database, std::move(records),
                           [&store, done, database](RecoveryOutcome outcome, RecordMap recovered) {
                             recovered.remove(kMoveMarkerKey);
                             store.initialiseStore(database, std::move(recovered),
                                                   outcome == RecoveryOutcome::Retry);
                             done(outcome);
                           });
          });
    });
  });
}

}  // namespace keystrel::records
