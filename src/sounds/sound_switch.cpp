/*
 * Reads and writes the sound switch as one field of a larger settings record, editing the record
 * it is given instead of building a new one.
 */
#include "sounds/sound_switch.h"

#include <nlohmann/json.hpp>

#include "records/storage_keys.h"
#include "records/stored_part_codec.h"

namespace keystrel::sounds {

QString SoundSwitch::storageKey() {
  return records::StorageKeys::settings;
}

SoundSwitch SoundSwitch::normalise(const records::Json& record) {
  const SoundSwitch defaults;
  if (!records::isPlainObject(record)) return defaults;
  return {records::booleanOr(record, "sound", defaults.on)};
}

void SoundSwitch::writeInto(records::Json& record, const QDateTime& now) const {
  record["sound"] = on;
  records::stampUpdatedAt(record, now);
}

}  // namespace keystrel::sounds

// Stands outside keystrel::sounds because an explicit instantiation must be in a namespace that
// encloses its template.
template struct keystrel::records::StoredPartCodec<keystrel::sounds::SoundSwitch>;
