/*
 * Sends each read, write and removal to the record store or the preference storage, depending on
 * isDatabaseKey; without preferences, other keys read as absent.
 */
#include "records/record_storage.h"

#include "records/preference_storage.h"
#include "records/record_store.h"
#include "records/storage_keys.h"

namespace keystrel::records {

RecordStorage::RecordStorage(RecordStore& store, PreferenceStorage* preferences)
    : m_store(store), m_preferences(preferences) {}

std::optional<QString> RecordStorage::readStored(const QString& key) const {
  if (isDatabaseKey(key)) return m_store.readRecord(key);
  if (!m_preferences) return std::nullopt;
  return m_preferences->value(key);
}

// For a database key, true means the write is queued, not that it is durable: its commit may still
// fail later.
bool RecordStorage::writeStored(const QString& key, const QString& text) {
  if (isDatabaseKey(key)) return m_store.writeRecord(key, text);
  return m_preferences && m_preferences->setValue(key, text);
}

bool RecordStorage::removeStored(const QString& key) {
  if (isDatabaseKey(key)) return m_store.writeRecord(key, std::nullopt);
  return m_preferences && m_preferences->removeValue(key);
}

}  // namespace keystrel::records
