/*
 * Passes the store's saving state and change signal on; both constructor references are kept, so
 * store and values must outlive this object.
 */
#include "records/record_access.h"

#include "records/record_store.h"

namespace keystrel::records {

RecordAccess::RecordAccess(RecordStore& store, StoredValues& values, QObject* parent)
    : QObject(parent), m_store(store), m_values(values) {
  connect(&m_store, &RecordStore::savingChanged, this, &RecordAccess::savingChanged);
}

bool RecordAccess::isSaving() const {
  return m_store.isSaving();
}

}  // namespace keystrel::records
