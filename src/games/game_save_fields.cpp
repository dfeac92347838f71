/*
 * Reads the fields the games' saves share out of stored JSON, and writes the Challenge part back.
 * Counts, percentages and ids are pulled into range or given a default, so they always yield a
 * number. Ratings and entry stamps yield nothing when unusable, which lets a caller tell a bad
 * entry from a low one.
 */
#include "games/game_save_fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/rounding.h"
#include "course/record_fields.h"

namespace keystrel::games::SaveFields {

using course::numberField;
using records::Json;

namespace {

constexpr double kMostPercent = 100;
constexpr double kMostRating = 3;

}  // namespace

double countFrom(const Json& object, const char* field) {
  // A field without a number reads as 0, and so does a negative one. Fractions are kept.
  return std::max(0.0, numberField(object, field).value_or(0));
}

double percentFrom(const Json& object, const char* field) {
  return std::min(kMostPercent, countFrom(object, field));
}

double numberFromOne(const Json& object, const char* field) {
  // Rounding comes before the lower bound: 2.5 becomes 3, while 0.4 becomes 0 and is then lifted
  // to 1.
  return std::max(1.0, core::roundHalfUp(numberField(object, field).value_or(1)));
}

int idFromOne(const Json& object, const char* field) {
  // Capped at the largest int before the cast, since converting a larger double is undefined.
  return static_cast<int>(std::min(numberFromOne(object, field), 2147483647.0));
}

std::optional<int> ratingFrom(const Json& value) {
  if (!records::isFiniteNumber(value)) return std::nullopt;
  const double rating = value.get<double>();
  // The range is tested before rounding, so 3.2 is refused rather than rounded to 3, while 2.5
  // counts as 3.
  if (rating < 0 || rating > kMostRating) return std::nullopt;
  return static_cast<int>(core::roundHalfUp(rating));
}

std::optional<double> speedFrom(const Json& object, const char* field) {
  // A negative speed becomes 0, but a missing one stays none, so the two remain distinct.
  if (const std::optional<double> speed = numberField(object, field)) return std::max(0.0, *speed);
  return std::nullopt;
}

bool isChallengeEntry(const Json& entry) {
  const Json& source = course::fieldOf(entry, "source");
  return source.is_string() && records::textOf(source) == QLatin1StringView("challenge");
}

std::optional<EntryStamp> entryStampFrom(const Json& entry, const char* ratingField) {
  if (!records::isPlainObject(entry)) return std::nullopt;
  const Json& date = course::fieldOf(entry, "date");
  if (!records::isDateText(date)) return std::nullopt;
  const std::optional<int> rating = ratingFrom(course::fieldOf(entry, ratingField));
  if (!rating) return std::nullopt;
  return EntryStamp{records::textOf(date), *rating};
}

ChallengeRecord challengeRecordFrom(const Json& save) {
  const Json& challenge = course::fieldOf(save, "challenge");
  return {normaliseChallengeSettings(course::fieldOf(challenge, "settings")),
          normaliseChallengeBests(course::fieldOf(challenge, "best")),
          countFrom(challenge, "sessions")};
}

Json challengeRecordJson(const ChallengeRecord& record) {
  Json challenge = Json::object();
  // These keys must match the ones challengeRecordFrom reads, or a saved record would not come
  // back.
  challenge["settings"] = challengeSettingsJson(record.settings);
  challenge["best"] = challengeBestsJson(record.best);
  challenge["sessions"] = course::numberJson(record.sessions);
  return challenge;
}

std::string idText(QLatin1StringView id) {
  // The size is passed along because a Latin-1 view need not end in a null character.
  return std::string(id.data(), static_cast<std::size_t>(id.size()));
}

QList<IdRating> ratingsFrom(const Json& stored) {
  QList<IdRating> list;
  if (!records::isPlainObject(stored)) return list;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    // A bad rating drops its own entry and leaves the others. Ids are taken as they stand, without
    // a check that such a level or stage exists.
    if (const std::optional<int> rating = ratingFrom(it.value()))
      list.append({QString::fromStdString(it.key()), *rating});
  }
  return list;
}

}  // namespace keystrel::games::SaveFields
