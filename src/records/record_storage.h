#pragma once

#include <optional>

#include <QString>

namespace keystrel::records {

class PreferenceStorage;
class RecordStore;

// Routes each key to where it lives: the record database keys through the record store,
// every other key straight to the preference storage.
class RecordStorage {
 public:
  // `preferences` may be null when there is no preference storage at all.
  RecordStorage(RecordStore& store, PreferenceStorage* preferences);

  std::optional<QString> readStored(const QString& key) const;
  bool writeStored(const QString& key, const QString& text);
  bool removeStored(const QString& key);

 private:
  RecordStore& m_store;
  PreferenceStorage* m_preferences;
};

}  // namespace keystrel::records
