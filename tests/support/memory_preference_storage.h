/*
 * Keeps preferences in a map, with flags that make reading or writing report failure.
 */
#pragma once

#include <QMap>

#include "records/preference_storage.h"

namespace keystrel::testing {

class MemoryPreferenceStorage final : public records::PreferenceStorage {
 public:
  QMap<QString, QString> values;
  bool readable = true;
  bool writable = true;

  bool isReadable() const override { return readable; }
  std::optional<QString> value(const QString& key) const override {
    // Unreadable storage and a missing key give the same answer.
    if (!readable || !values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  bool setValue(const QString& key, const QString& text) override {
    // The map changes even when `writable` is off; only the returned answer differs.
    values.insert(key, text);
    return writable;
  }
  bool removeValue(const QString& key) override {
    values.remove(key);
    return writable;
  }
};

}  // namespace keystrel::testing
