#pragma once

// Included only by the source file of a record's owner, which instantiates the codec:
// template struct records::StoredCodec<Owner>;

#include <nlohmann/json.hpp>

#include "records/json.h"
#include "records/typed_stored_value.h"

namespace keystrel::records {

template <typename T>
T StoredCodec<T>::fromText(const std::optional<QString>& text) {
  // Missing or not JSON: the owner's normalise gives the default for null.
  return T::normalise(storedJson(text));
}

template <typename T>
QString StoredCodec<T>::toText(const T& value) {
  return jsonText(value.toJson());
}

}  // namespace keystrel::records
