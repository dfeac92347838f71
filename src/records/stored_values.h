#pragma once

#include <any>
#include <functional>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

namespace keystrel::records {

class RecordStorage;
class StoredValue;

// The shared parsed-value cache: one parsed value per key for the whole program, so a change
// made on one screen is seen at once by every other. Values are immutable and shared:
// whoever holds one keeps it, whatever becomes of the cache.
class StoredValues {
 public:
  explicit StoredValues(RecordStorage& storage);
  ~StoredValues();
  StoredValues(const StoredValues&) = delete;
  StoredValues& operator=(const StoredValues&) = delete;

  // Removes the keys so that every screen reads them again, and so gets their defaults.
  void resetStoredValues(const QStringList& keys);
  // Makes every screen parse its record again from the store (after a restore or a reload).
  void forgetStoredValues();

 private:
  friend class StoredValue;
  void addListener(const QString& key, StoredValue* listener);
  void removeListener(const QString& key, StoredValue* listener);
  void tell(const QString& key);

  RecordStorage& m_storage;
  // Each key holds, per type that reads it, a std::shared_ptr<const T>: the owner type, or a
  // view of some of its fields. A write keeps only the writer's own, so the others read again.
  using Parsed = std::unordered_map<std::type_index, std::any>;
  std::unordered_map<QString, Parsed> m_cache;
  QHash<QString, QList<StoredValue*>> m_listeners;
};

// One screen's view of one record, without its type: the key, the shared value and the
// change signal. TypedStoredValue gives the typed value.
class StoredValue : public QObject {
  Q_OBJECT

 public:
  ~StoredValue() override;

  const QString& key() const { return m_key; }

 Q_SIGNALS:
  void changed();

 protected:
  using Parse = std::function<std::any(const std::optional<QString>& text)>;

  StoredValue(StoredValues& values, QString key, std::type_index type, QObject* parent);

  // The shared value; on first use of the key in this run, `parse` makes it from the text.
  const std::any& cached(const Parse& parse) const;
  // The stored text as it is now, for a view that changes some fields of it.
  std::optional<QString> storedText() const;
  // The screen's value changes at once, whatever becomes of the write.
  void store(std::any value, const QString& text);
  void remove(std::any defaultValue);

 private:
  StoredValues& m_values;
  QString m_key;
  std::type_index m_type;
};

}  // namespace keystrel::records
