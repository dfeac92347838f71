#pragma once

#include <QObject>

namespace keystrel::records {

class RecordStore;
class StoredValues;
template <typename T>
class TypedStoredValue;

// What a screen may do with records: make typed stored values, and see whether saving
// works. Texts, the store and the storage stay behind it.
class RecordAccess : public QObject {
  Q_OBJECT

 public:
  RecordAccess(RecordStore& store, StoredValues& values, QObject* parent = nullptr);

  bool isSaving() const;

 Q_SIGNALS:
  void savingChanged();

 private:
  template <typename T>
  friend class TypedStoredValue;
  template <typename P>
  friend class StoredPart;

  RecordStore& m_store;
  StoredValues& m_values;
};

}  // namespace keystrel::records
