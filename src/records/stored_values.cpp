/*
 * Shares parsed records between views and tells the views of a key when it changes. A view
 * registers itself when made, parses the text on first read, and takes itself off the list when
 * destroyed, so the StoredValues must outlive its views. Writes go to storage first, then the
 * cache, then the signal, so a listener that reads at once gets the new value.
 */
#include "records/stored_values.h"

#include <utility>

#include "records/record_storage.h"

namespace keystrel::records {

StoredValues::StoredValues(RecordStorage& storage) : m_storage(storage) {}

StoredValues::~StoredValues() = default;

void StoredValues::resetStoredValues(const QStringList& keys) {
  for (const QString& key : keys) {
    m_storage.removeStored(key);
    m_cache.erase(key);
    tell(key);
  }
}

void StoredValues::forgetStoredValues() {
  // The keys are copied and the cache emptied before anyone is told, because a listener that reads
  // its value adds to the cache, which must not happen while looping over it.
  QList<QString> cached;
  for (const auto& entry : m_cache)
    cached.append(entry.first);
  m_cache.clear();
  for (const QString& key : cached)
    tell(key);
}

void StoredValues::addListener(const QString& key, StoredValue* listener) {
  m_listeners[key].append(listener);
}

void StoredValues::removeListener(const QString& key, StoredValue* listener) {
  auto it = m_listeners.find(key);
  if (it == m_listeners.end()) return;
  it->removeOne(listener);
  if (it->isEmpty()) m_listeners.erase(it);
}

void StoredValues::tell(const QString& key) {
  // A listener may go away while being told; tell the ones still there.
  const QList<StoredValue*> listeners = m_listeners.value(key);
  for (StoredValue* listener : listeners) {
    if (m_listeners.value(key).contains(listener)) Q_EMIT listener->changed();
  }
}

StoredValue::StoredValue(StoredValues& values, QString key, std::type_index type, QObject* parent)
    : QObject(parent), m_values(values), m_key(std::move(key)), m_type(type) {
  m_values.addListener(m_key, this);
}

StoredValue::~StoredValue() {
  m_values.removeListener(m_key, this);
}

// The reference points into the cache and dies with the next write, removal or reset of the key,
// so callers should copy the shared pointer out of it.
const std::any& StoredValue::cached(const Parse& parse) const {
  StoredValues::Parsed& parsed = m_values.m_cache[m_key];
  auto it = parsed.find(m_type);
  if (it == parsed.end()) it = parsed.emplace(m_type, parse(storedText())).first;
  return it->second;
}

std::optional<QString> StoredValue::storedText() const {
  return m_values.m_storage.readStored(m_key);
}

void StoredValue::store(std::any value, const QString& text) {
  m_values.m_storage.writeStored(m_key, text);
  StoredValues::Parsed& parsed = m_values.m_cache[m_key];
  parsed.clear();
  parsed.emplace(m_type, std::move(value));
  m_values.tell(m_key);
}

// Caches the given default in place of the removed value, so views of this type need not parse
// again; views of other types parse the missing text on their next read.
void StoredValue::remove(std::any defaultValue) {
  m_values.m_storage.removeStored(m_key);
  StoredValues::Parsed& parsed = m_values.m_cache[m_key];
  parsed.clear();
  parsed.emplace(m_type, std::move(defaultValue));
  m_values.tell(m_key);
}

}  // namespace keystrel::records
