/*
 * Ties the theme choice to its storage key and its JSON form, leaving the words to
 * parseThemeChoice and themeWord, and instantiates the codec for the record.
 */
#include "shell/theme_record.h"

#include <nlohmann/json.hpp>

#include "records/storage_keys.h"
#include "records/stored_codec.h"

namespace keystrel::shell {

QString ThemeRecord::storageKey() {
  return records::StorageKeys::theme;
}

ThemeRecord ThemeRecord::normalise(const records::Json& stored) {
  // A number, object or null gives the default record, which is System.
  if (!stored.is_string()) return {};
  return {parseThemeChoice(records::textOf(stored))};
}

records::Json ThemeRecord::toJson() const {
  return records::jsonFromText(themeWord(choice));
}

}  // namespace keystrel::shell

template struct keystrel::records::StoredCodec<keystrel::shell::ThemeRecord>;
