/*
 * Reads the stored settings record into a TestSettings, writes it back, and applies changes.
 * Reading goes through normalise, which starts from the defaults and takes over what it can use,
 * so a damaged record still gives a full set of settings. updateSettings takes the same path: it
 * writes the changed copy as JSON and reads that back, which holds a change made in code to the
 * rules for stored values. A field therefore has to appear in both toJson and normalise, or it is
 * lost on the next update.
 */
#include "typing/test_settings.h"

#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "keyboard/practice_aid_settings.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"
#include "sounds/sound_switch.h"
#include "typing/durations.h"

namespace keystrel::typing {

using records::Json;

namespace {

// Gives the fallback for a missing, non-numeric or non-finite field. The value stays a double
// until isValidDuration has accepted it, since casting a double too large for an int is undefined
// behaviour.
int lengthOr(const Json& stored, const char* field, int fallback) {
  if (!stored.contains(field) || !records::isFiniteNumber(stored[field])) return fallback;
  const double seconds = stored[field].get<double>();
  return isValidDuration(seconds) ? static_cast<int>(seconds) : fallback;
}

}  // namespace

QString TestSettings::storageKey() {
  return records::StorageKeys::settings;
}

TestSettings TestSettings::normalise(const Json& stored) {
  const TestSettings defaults;
  if (!records::isPlainObject(stored)) return defaults;
  TestSettings settings;
  settings.duration = lengthOr(stored, "duration", defaults.duration);
  settings.customDuration = lengthOr(stored, "customDuration", defaults.customDuration);
  if (stored.contains("textDifficulty") && stored["textDifficulty"].is_string()) {
    settings.textDifficulty = textDifficultyFromId(records::textOf(stored["textDifficulty"]))
                                  .value_or(defaults.textDifficulty);
  }
  // The practice aids and the sound switch read their fields by their own rules.
  const keyboard::PracticeAidSettings aids = keyboard::PracticeAidSettings::normalise(stored);
  settings.showKeyboard = aids.showKeyboard;
  settings.showHandGuide = aids.showHandGuide;
  settings.colorKeys = aids.colorKeys;
  settings.sound = sounds::SoundSwitch::normalise(stored).on;
  if (stored.contains("updatedAt") && stored["updatedAt"].is_string())
    settings.updatedAt = records::textOf(stored["updatedAt"]);
  return settings;
}

Json TestSettings::toJson() const {
  Json json = Json::object();
  json["duration"] = duration;
  json["customDuration"] = customDuration;
  json["textDifficulty"] = textDifficultyId(textDifficulty).toStdString();
  json["showKeyboard"] = showKeyboard;
  json["showHandGuide"] = showHandGuide;
  json["colorKeys"] = colorKeys;
  json["sound"] = sound;
  // An unset time leaves the key out, and normalise then leaves it unset again.
  if (updatedAt) json["updatedAt"] = updatedAt->toStdString();
  return json;
}

QString lengthButtonName(const TestSettings& settings) {
  QString difficulty;
  if (settings.textDifficulty != TextDifficulty::Mixed) {
    difficulty =
        QStringLiteral(", %1 text").arg(textDifficultyLabel(settings.textDifficulty).toLower());
  }
  return QStringLiteral("Test length, %1%2. Change length and settings")
      .arg(longDurationLabel(settings.duration), difficulty);
}

TestSettings updateSettings(const TestSettings& current,
                            const std::function<void(TestSettings&)>& change,
                            const QDateTime& now) {
  TestSettings laid = current;
  change(laid);
  // A rejected value falls back to the default, not to the current setting: with 120 in force, a
  // change to a length that isValidDuration refuses gives 60.
  TestSettings updated = TestSettings::normalise(laid.toJson());
  // Stamped last, so it replaces the time carried over from the current settings.
  updated.updatedAt = core::formatIsoDateTime(now);
  return updated;
}

}  // namespace keystrel::typing

template struct keystrel::records::StoredCodec<keystrel::typing::TestSettings>;
