#pragma once

#include <functional>
#include <memory>

#include "records/record_access.h"
#include "records/stored_values.h"

namespace keystrel::records {

// Turns an owner type's record into its stored text and back. Defined in stored_codec.h;
// the owner's own source file instantiates it, so users of the value never see JSON.
template <typename T>
struct StoredCodec {
  // The stored text validated and repaired; a missing or unusable text gives the default.
  static T fromText(const std::optional<QString>& text);
  static QString toText(const T& value);
};

// One screen's typed view of the record of owner type T: its value, changed by any user of
// the key, with `changed()` after every change. T gives `storageKey()`, `normalise` and
// `toJson`.
template <typename T>
class TypedStoredValue final : public StoredValue {
 public:
  using Value = std::shared_ptr<const T>;

  explicit TypedStoredValue(RecordAccess& records, QObject* parent = nullptr)
      : StoredValue(records.m_values, T::storageKey(), typeid(T), parent) {}

  // Shared and immutable: it stays as it is, whatever changes after.
  Value value() const { return std::any_cast<Value>(cached(&parse)); }
  // Every screen is given the value as the next start will read it from the stored text:
  // what the record cannot hold (a negative count, a NaN) is repaired here, not kept.
  void setValue(const T& value) {
    const QString text = StoredCodec<T>::toText(value);
    store(std::make_shared<const T>(StoredCodec<T>::fromText(text)), text);
  }
  void update(const std::function<T(T)>& change) { setValue(change(*value())); }
  // Removes the record; every user sees the default.
  void reset() { remove(parse(std::nullopt)); }

 private:
  static std::any parse(const std::optional<QString>& text) {
    return Value(std::make_shared<const T>(StoredCodec<T>::fromText(text)));
  }
};

// The typed stored value of T for a screen.
template <typename T>
std::unique_ptr<TypedStoredValue<T>> useStoredValue(RecordAccess& records) {
  return std::make_unique<TypedStoredValue<T>>(records);
}

}  // namespace keystrel::records
