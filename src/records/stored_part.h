#pragma once

#include <functional>
#include <memory>

#include <QDateTime>

#include "core/wall_clock.h"
#include "records/record_access.h"
#include "records/stored_values.h"

namespace keystrel::records {

// Reads a part of a record from its stored text and writes that part back into it. Defined in
// stored_part_codec.h; the part's own source file instantiates it.
template <typename P>
struct StoredPartCodec {
  static P fromText(const std::optional<QString>& text);
  // The stored text with the part's fields laid over it, stamped with the time of the change.
  static QString mergedText(const std::optional<QString>& text, const P& part,
                            const QDateTime& now);
};

// A view of some fields of a record whose owner sits in a folder above the part's: the part
// reads and writes only its own fields and leaves the rest of the record as it is. Its value
// is shared like the owner's, and either one's change tells both. P gives `storageKey()`,
// `normalise(const Json& record)` (its fields, by the owner's rules) and
// `writeInto(Json& record, const QDateTime& now)`.
template <typename P>
class StoredPart final : public StoredValue {
 public:
  using Value = std::shared_ptr<const P>;

  StoredPart(RecordAccess& records, const core::WallClock& clock, QObject* parent = nullptr)
      : StoredValue(records.m_values, P::storageKey(), typeid(P), parent), m_clock(clock) {}

  Value value() const { return std::any_cast<Value>(cached(&parse)); }
  void update(const std::function<void(P&)>& change) {
    P part = *value();
    change(part);
    const QString text = StoredPartCodec<P>::mergedText(storedText(), part, m_clock.nowUtc());
    // Cached as the next read of the text gives it, so every screen sees what is stored.
    store(parse(text), text);
  }

 private:
  static std::any parse(const std::optional<QString>& text) {
    return Value(std::make_shared<const P>(StoredPartCodec<P>::fromText(text)));
  }

  const core::WallClock& m_clock;
};

}  // namespace keystrel::records
