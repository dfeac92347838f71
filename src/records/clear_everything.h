#pragma once

#include <functional>

#include <QStringList>

namespace keystrel::records {

class PreferenceStorage;
class RecordStore;
class StoredValues;

// What clearing everything did, for its own use: the learner is told nothing.
struct ClearedData {
  // The record database keys whose deletion was committed.
  QStringList removedKeys;
  bool erased = false;
};

// What clearing everything goes through.
struct EverythingToClear {
  PreferenceStorage* olderStorage = nullptr;  // none when there is no preference storage
  RecordStore& store;
  StoredValues& values;
  // Forgets the theme choice and follows the system again, telling the theme's listeners.
  std::function<void()> resetTheme;
  // The host's erase of everything the program stored for this user.
  std::function<bool()> eraseData;
};

// Returns the program to its first start: every record and preference removed, every screen
// on its defaults, then the data area erased. Saving works again afterwards in the same run
// when the deletion commits, even if it was halted.
void clearEverything(const EverythingToClear& parts, std::function<void(ClearedData)> done = {});

}  // namespace keystrel::records
