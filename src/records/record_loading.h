#pragma once

#include <functional>
#include <memory>

#include <QDateTime>

#include "records/record_database.h"
#include "records/recovery_outcome.h"

namespace keystrel::core {
class WallClock;
}

namespace keystrel::records {

class PreferenceStorage;
class RecordStore;

enum class MoveOutcome { Unreadable, AlreadyMoved, LeftoversRemoved, Moved, NothingToMove, Failed };

// Moves the records an older version kept in the preference storage into the database.
// Hands back the outcome and the records to go on with.
void moveOlderRecords(PreferenceStorage* preferences,
                      const std::shared_ptr<RecordDatabase>& database, RecordMap databaseRecords,
                      const QDateTime& now, std::function<void(MoveOutcome, RecordMap)> done);

// Finishes or undoes a restore that was interrupted, from its journal.
void recoverRestore(const std::shared_ptr<RecordDatabase>& database, RecordMap records,
                    std::function<void(RecoveryOutcome, RecordMap)> done);

struct LoadingDependencies {
  RecordDatabaseOpener& opener;
  PreferenceStorage* preferences;  // null when there is none
  RecordStore& store;
  const core::WallClock& clock;
};

// Opens and reads the record database, moves older records in, recovers an interrupted
// restore and hands the records to the store. Runs once per start, before any screen.
void loadRecords(const LoadingDependencies& dependencies,
                 std::function<void(RecoveryOutcome)> done);

}  // namespace keystrel::records
