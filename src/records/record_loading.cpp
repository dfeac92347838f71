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

void apply(RecordMap& records, const RecordEntries& entries) {
  for (const RecordEntry& entry : entries) {
    if (entry.text) {
      records.insert(entry.key, *entry.text);
    } else {
      records.remove(entry.key);
    }
  }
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

// Committed and read back equal; or not committed; or committed but not read back equal.
enum class CommitCheck { ReadBackEqual, NotCommitted, NotReadBackEqual };

// Commits the entries, reads the whole database back and says whether all of them are there.
void commitAndVerify(const std::shared_ptr<RecordDatabase>& database, const RecordEntries& entries,
                     std::function<void(CommitCheck, RecordMap)> done) {
  database->commit(entries, [database, entries, done](DatabaseResult error) {
    if (error) {
      done(CommitCheck::NotCommitted, {});
      return;
    }
    database->readAll([entries, done](std::optional<RecordMap> readBack) {
      if (!readBack || !readsBack(*readBack, entries)) {
        done(CommitCheck::NotReadBackEqual, {});
        return;
      }
      done(CommitCheck::ReadBackEqual, *readBack);
    });
  });
}

// The steps of one start, in order. Each step hands on to the next; the object lives until
// the last one has run.
class Loading : public std::enable_shared_from_this<Loading> {
 public:
  Loading(const LoadingDependencies& dependencies, std::function<void(RecoveryOutcome)> done)
      : m_opener(dependencies.opener)
      , m_preferences(dependencies.preferences)
      , m_store(dependencies.store)
      , m_now(dependencies.clock.nowUtc())
      , m_done(std::move(done)) {}

  // 1. Open the record database.
  void openDatabase() {
    m_opener.open(
        [self = shared_from_this()](std::shared_ptr<RecordDatabase> database, DatabaseResult) {
          if (!database) {
            self->loadWithoutSaving();
            return;
          }
          self->m_database = std::move(database);
          self->readDatabase();
        });
  }

  // 2. Read all of it.
  void readDatabase() {
    m_database->readAll([self = shared_from_this()](std::optional<RecordMap> read) {
      if (!read) {
        self->loadWithoutSaving();
        return;
      }
      self->m_read = *read;
      self->moveOlder();
    });
  }

  // 3. Move records an older version kept in the preference storage.
  void moveOlder() {
    moveOlderRecords(m_preferences, m_database, m_read, m_now,
                     [self = shared_from_this()](MoveOutcome moved, RecordMap records) {
                       if (moved == MoveOutcome::Failed) {
                         self->loadWithoutSaving();
                         return;
                       }
                       self->recover(self->m_database, std::move(records));
                     });
  }

  // 4. Finish or undo an interrupted restore, then hand the records to the store.
  // `database` is the one to recover against; the store gets m_database, none when
  // loading goes on without saving.
  void recover(const std::shared_ptr<RecordDatabase>& database, RecordMap records) {
    recoverRestore(database, std::move(records),
                   [self = shared_from_this()](RecoveryOutcome outcome, RecordMap recovered) {
                     recovered.remove(kMoveMarkerKey);
                     self->m_store.initialiseStore(
                         self->m_database, std::move(recovered),
                         outcome == RecoveryOutcome::Retry ? Saving::Halted : Saving::Running);
                     self->m_done(outcome);
                   });
  }

  // Instead of 3 and 4 when the database fails: the older records, with whatever the
  // database gave over them, and nothing saved this run.
  void loadWithoutSaving() {
    RecordMap records = olderRecords(m_preferences);
    for (auto it = m_read.cbegin(); it != m_read.cend(); ++it)
      records.insert(it.key(), it.value());
    m_database = nullptr;
    recover(std::make_shared<RefusingDatabase>(), std::move(records));
  }

 private:
  RecordDatabaseOpener& m_opener;
  PreferenceStorage* m_preferences;
  RecordStore& m_store;
  const QDateTime m_now;
  std::function<void(RecoveryOutcome)> m_done;
  std::shared_ptr<RecordDatabase> m_database;
  RecordMap m_read;
};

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
  RecordEntries moved;
  for (auto it = found.cbegin(); it != found.cend(); ++it) {
    if (!databaseRecords.contains(it.key())) moved.append({it.key(), it.value()});
  }
  const auto commitMarker = [=](RecordMap readBack) {
    const RecordEntry marker{kMoveMarkerKey, core::formatIsoDateTime(now)};
    database->commit({marker}, [=](DatabaseResult error) mutable {
      if (error) {
        done(MoveOutcome::Failed, databaseRecords);
        return;
      }
      apply(readBack, {marker});
      removeOlderRecords(preferences, found);
      done(found.isEmpty() ? MoveOutcome::NothingToMove : MoveOutcome::Moved, std::move(readBack));
    });
  };
  if (moved.isEmpty()) {
    commitMarker(databaseRecords);
    return;
  }
  // The marker goes in only after the moved records have read back equal, so a move that
  // went wrong is tried again at the next start.
  commitAndVerify(database, moved, [=](CommitCheck check, RecordMap readBack) {
    if (check != CommitCheck::ReadBackEqual) {
      if (check == CommitCheck::NotReadBackEqual) {
        // What did not read back must not stand in for the older copies next time.
        RecordEntries undo;
        for (const RecordEntry& entry : moved)
          undo.append({entry.key, std::nullopt});
        database->commit(undo, [=](DatabaseResult) { done(MoveOutcome::Failed, databaseRecords); });
        return;
      }
      done(MoveOutcome::Failed, databaseRecords);
      return;
    }
    commitMarker(std::move(readBack));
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
    database->commit({{StorageKeys::importRestorePoint, std::nullopt}},
                     [records, done](DatabaseResult) { done(RecoveryOutcome::Damaged, records); });
    return;
  }
  RecordEntries earlier;
  for (int i = 0; i < restoredKeys.size(); ++i)
    earlier.append({restoredKeys.at(i), point->earlierTexts.at(i)});
  RecordEntries entries = earlier;
  entries.append({StorageKeys::importRestorePoint, std::nullopt});
  commitAndVerify(database, entries,
                  [records, earlier, done](CommitCheck check, RecordMap readBack) mutable {
                    if (check == CommitCheck::ReadBackEqual) {
                      done(RecoveryOutcome::Restored, std::move(readBack));
                      return;
                    }
                    // Show the earlier records for this run; the journal stays for the next.
                    apply(records, earlier);
                    done(RecoveryOutcome::Retry, std::move(records));
                  });
}

void loadRecords(const LoadingDependencies& dependencies,
                 std::function<void(RecoveryOutcome)> done) {
  std::make_shared<Loading>(dependencies, std::move(done))->openDatabase();
}

}  // namespace keystrel::records
