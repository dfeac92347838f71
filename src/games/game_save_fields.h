#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include "games/challenge_bests.h"
#include "games/challenge_settings.h"
#include "records/json.h"

// How the games' saves read their stored fields back, each field repaired on its own.
namespace keystrel::games::SaveFields {

// A finite number, raised to 0; 0 for anything else.
double countFrom(const records::Json& object, const char* field);
// A count capped at 100.
double percentFrom(const records::Json& object, const char* field);
// A level or stage number: rounded, at least 1, 1 for anything but a finite number.
double numberFromOne(const records::Json& object, const char* field);
// The same as a whole number, for an entry's id.
int idFromOne(const records::Json& object, const char* field);
// A rating or a number of stars from 0 to 3, rounded; none out of range or not a number.
std::optional<int> ratingFrom(const records::Json& value);
// A speed: a finite number raised to 0, none otherwise.
std::optional<double> speedFrom(const records::Json& object, const char* field);
// Whether a recent entry says it came from a Challenge.
bool isChallengeEntry(const records::Json& entry);

// What every recent entry must have to survive: an object with a date and a rating.
struct EntryStamp {
  QString date;  // ISO 8601
  int rating = 0;
};
std::optional<EntryStamp> entryStampFrom(const records::Json& entry, const char* ratingField);

std::string idText(QLatin1StringView id);

// The ratings of an object of id → rating, in stored order; broken ratings are dropped.
struct IdRating {
  QString id;
  int rating = 0;
};
QList<IdRating> ratingsFrom(const records::Json& stored);

// A save's Challenge object: the settings, the bests and the sessions played.
struct ChallengeRecord {
  ChallengeSettings settings;
  ChallengeBests best;
  double sessions = 0;
};
// Read from the save's `challenge` field; anything but an object counts as an empty one.
ChallengeRecord challengeRecordFrom(const records::Json& save);
records::Json challengeRecordJson(const ChallengeRecord& record);

// The entries of a list that `read` accepts, the first `most` of them; anything but a list
// gives none.
template <typename Entry, typename Read>
QList<Entry> entriesFrom(const records::Json& stored, qsizetype most, Read read) {
  QList<Entry> entries;
  if (!stored.is_array()) return entries;
  for (const records::Json& element : stored) {
    if (entries.size() == most) break;
    if (std::optional<Entry> entry = read(element)) entries.append(std::move(*entry));
  }
  return entries;
}

}  // namespace keystrel::games::SaveFields
