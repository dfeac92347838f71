/*
 * Converts between three display flags and the JSON settings record that holds them, falling back
 * to the defaults for unusable input.
 */
#include "keyboard/practice_aid_settings.h"

#include <nlohmann/json.hpp>

#include "records/storage_keys.h"
#include "records/stored_part_codec.h"

namespace keystrel::keyboard {

QString PracticeAidSettings::storageKey() {
  return records::StorageKeys::settings;
}

PracticeAidSettings PracticeAidSettings::normalise(const records::Json& record) {
  const PracticeAidSettings defaults;
  if (!records::isPlainObject(record)) return defaults;
  return {records::booleanOr(record, "showKeyboard", defaults.showKeyboard),
          records::booleanOr(record, "showHandGuide", defaults.showHandGuide),
          records::booleanOr(record, "colorKeys", defaults.colorKeys)};
}

// Sets just these three fields and the update stamp, so other fields already in the record are
// kept.
void PracticeAidSettings::writeInto(records::Json& record, const QDateTime& now) const {
  record["showKeyboard"] = showKeyboard;
  record["showHandGuide"] = showHandGuide;
  record["colorKeys"] = colorKeys;
  records::stampUpdatedAt(record, now);
}

}  // namespace keystrel::keyboard

// Generates the codec's members for this type here, so that other source files can link to them.
template struct keystrel::records::StoredPartCodec<keystrel::keyboard::PracticeAidSettings>;
