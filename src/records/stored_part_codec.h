#pragma once

// Included only by the source file of a record part, which instantiates the codec:
// template struct records::StoredPartCodec<Part>;

#include <nlohmann/json.hpp>

#include "records/json.h"
#include "records/stored_part.h"

namespace keystrel::records {

template <typename P>
P StoredPartCodec<P>::fromText(const std::optional<QString>& text) {
  return P::normalise(storedJson(text));
}

template <typename P>
QString StoredPartCodec<P>::mergedText(const std::optional<QString>& text, const P& part,
                                       const QDateTime& now) {
  Json record = storedJson(text);
  // A record that is not an object reads as its defaults, so the part starts a new one.
  if (!isPlainObject(record)) record = Json::object();
  part.writeInto(record, now);
  return jsonText(record);
}

}  // namespace keystrel::records
