#pragma once

#include <functional>
#include <unordered_map>

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include "records/json.h"

namespace keystrel::records {

class RecordStorage;
class StoredValue;

// Accepts a parsed record, possibly repaired, or rejects it with none.
using JsonValidator = std::function<std::optional<Json>(const Json&)>;

// The shared parsed-value cache: one parsed value per key for the whole program, so a change
// made on one screen is seen at once by every other.
class StoredValues {
 public:
  explicit StoredValues(RecordStorage& storage);
  ~StoredValues();
  StoredValues(const StoredValues&) = delete;
  StoredValues& operator=(const StoredValues&) = delete;

  // The stored record parsed and validated, or the default. An invalid text stays stored.
  Json readStoredJson(const QString& key, const Json& defaultValue,
                      const JsonValidator& validator) const;
  // Removes the keys so that every screen reads them again, and so gets their defaults.
  void resetStoredValues(const QStringList& keys);
  // Makes every screen parse its record again from the store (after a restore).
  void forgetStoredValues();

  RecordStorage& storage() const { return m_storage; }

 private:
  friend class StoredValue;
  void addListener(const QString& key, StoredValue* listener);
  void removeListener(const QString& key, StoredValue* listener);
  void tell(const QString& key);

  RecordStorage& m_storage;
  // Node-based, so a value handed out stays where it is while other keys come and go.
  std::unordered_map<QString, Json> m_cache;
  QHash<QString, QList<StoredValue*>> m_listeners;
};

// One screen's view of one record: its value, changed by any user of the key.
class StoredValue : public QObject {
  Q_OBJECT

 public:
  StoredValue(StoredValues& values, QString key, Json defaultValue, JsonValidator validator,
              QObject* parent = nullptr);
  ~StoredValue() override;

  const QString& key() const { return m_key; }
  // Stays valid while this value lives; its content follows every change of the key.
  const Json& value() const;
  // The screen's value changes at once, whatever becomes of the write.
  void setValue(const Json& value);
  void setValue(const std::function<Json(const Json&)>& update);
  void reset();

 Q_SIGNALS:
  void changed();

 private:
  StoredValues& m_values;
  QString m_key;
  Json m_default;
  JsonValidator m_validator;
};

}  // namespace keystrel::records
