#pragma once

#include <memory>

#include "records/record_access.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "records/stored_values.h"
#include "support/fake_record_database.h"
#include "support/manual_task_queue.h"
#include "support/memory_preference_storage.h"

namespace keystrel::testing {

// The record store over a fake database, with the preference storage in memory: what typed
// stored values need, with every flush run by the test.
struct MemoryRecords {
  ManualTaskQueue tasks;
  std::shared_ptr<FakeRecordDatabase> database = std::make_shared<FakeRecordDatabase>(tasks);
  records::RecordStore store{tasks};
  MemoryPreferenceStorage preferenceStorage;
  records::RecordStorage storage{store, &preferenceStorage};
  records::StoredValues storedValues{storage};
  records::RecordAccess records{store, storedValues};

  MemoryRecords() { store.initialiseStore(database, {}); }
};

}  // namespace keystrel::testing
