#pragma once

// Included only by the source file of a record's owner, which instantiates the codec:
// template struct records::StoredCodec<Owner>;

#include <nlohmann/json.hpp>

#include "records/json.h"
#include "records/typed_stored_value.h"

namespace keystrel::records {

// An owner whose record is kept as a bare word rather than JSON text (the theme) declares
// `static constexpr bool kStoredAsBareText = true`: its normalise gets the stored text as a
// JSON string, exactly as stored, and the string of its toJson is stored without quotes.
template <typename T>
concept StoredAsBareText = requires {
  requires T::kStoredAsBareText;
};

template <typename T>
T StoredCodec<T>::fromText(const std::optional<QString>& text) {
  if constexpr (StoredAsBareText<T>) {
    return T::normalise(text ? jsonFromText(*text) : Json());
  } else {
    // Missing or not JSON: the owner's normalise gives the default for null.
    return T::normalise(storedJson(text));
  }
}

template <typename T>
QString StoredCodec<T>::toText(const T& value) {
  if constexpr (StoredAsBareText<T>) {
    return textOf(value.toJson());
  } else {
    return jsonText(value.toJson());
  }
}

}  // namespace keystrel::records
