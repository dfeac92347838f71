/*
 * Turns the Catch the Letter save into JSON and back, and folds finished rounds into it. Loading
 * goes through normalise, which replaces unusable fields with defaults, and toJson writes the same
 * field names that the readers look up. recordRound works on a copy: it raises the bests and
 * totals for the kind of round played, then puts an entry at the front of the recent list. Level
 * and Challenge rounds keep separate bests and share only that list.
 */
#include "games/catch_save.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "course/record_fields.h"
#include "games/exact_rounding.h"
#include "games/game_save_fields.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"

namespace keystrel::games {

using course::fieldOf;
using course::numberJson;
using records::Json;

namespace {

// Must equal the highest id in catchLevels, since foldLevel unlocks no further than this.
constexpr int kLastLevel = 14;

using SaveFields::countFrom;
using SaveFields::idText;

// Only the exact Challenge id selects Challenge. A missing field, another type or an unknown text
// all give Practice.
CatchMode modeFrom(const Json& value) {
  return value.is_string() && records::textOf(value) == catchModeId(CatchMode::Challenge)
             ? CatchMode::Challenge
             : CatchMode::Practice;
}

QList<CatchLevelStars> starsListFrom(const Json& stored) {
  QList<CatchLevelStars> list;
  for (const SaveFields::IdRating& entry : SaveFields::ratingsFrom(stored))
    list.append({entry.id, entry.rating});
  return list;
}

// Each unreadable choice falls back on its own, to Letters, Easy or a duration of 0, so one bad
// field does not cost the whole entry.
CatchChallengeEntry challengeEntryFrom(const Json& stored) {
  CatchChallengeEntry entry;
  entry.type = challengeTypeFrom(fieldOf(stored, "type")).value_or(ChallengeType::Letters);
  entry.difficulty = difficultyFrom(fieldOf(stored, "difficulty")).value_or(Difficulty::Easy);
  entry.durationSeconds = challengeDurationFrom(fieldOf(stored, "duration")).value_or(0);
  entry.seconds = countFrom(stored, "seconds");
  entry.targets = countFrom(stored, "targets");
  entry.words = countFrom(stored, "words");
  entry.wpm = SaveFields::speedFrom(stored, "wpm");
  return entry;
}

CatchLevelEntry levelEntryFrom(const Json& stored) {
  CatchLevelEntry entry;
  entry.levelId = SaveFields::idFromOne(stored, "levelId");
  const Json& kind = fieldOf(stored, "kind");
  entry.kind = kind.is_string() && records::textOf(kind) == catchLevelKindId(CatchLevelKind::Words)
                   ? CatchLevelKind::Words
                   : CatchLevelKind::Letters;
  entry.mode = modeFrom(fieldOf(stored, "mode"));
  entry.caught = countFrom(stored, "caught");
  return entry;
}

// An entry without a usable stamp gives nothing. Beyond that, the entry is kept and its fields are
// read one by one, with the source deciding which set of details applies.
std::optional<CatchRecentEntry> recentEntryFrom(const Json& stored) {
  const std::optional<SaveFields::EntryStamp> stamp = SaveFields::entryStampFrom(stored, "stars");
  if (!stamp) return std::nullopt;
  CatchRecentEntry entry;
  entry.date = stamp->date;
  entry.score = countFrom(stored, "score");
  entry.accuracy = SaveFields::percentFrom(stored, "accuracy");
  entry.stars = stamp->rating;
  entry.bestStreak = countFrom(stored, "bestStreak");
  if (SaveFields::isChallengeEntry(stored)) {
    entry.details = challengeEntryFrom(stored);
  } else {
    entry.details = levelEntryFrom(stored);
  }
  return entry;
}

// The source written here is what tells the two kinds of entry apart on loading, so it must agree
// with the details held. A Challenge without a typing speed writes wpm as null and keeps the
// field.
Json entryJson(const CatchRecentEntry& entry) {
  Json json = Json::object();
  json["date"] = entry.date.toStdString();
  json["score"] = numberJson(entry.score);
  json["accuracy"] = numberJson(entry.accuracy);
  json["stars"] = entry.stars;
  json["bestStreak"] = numberJson(entry.bestStreak);
  if (const auto* level = std::get_if<CatchLevelEntry>(&entry.details)) {
    json["source"] = "level";
    json["levelId"] = level->levelId;
    json["kind"] = idText(catchLevelKindId(level->kind));
    json["mode"] = idText(catchModeId(level->mode));
    json["caught"] = numberJson(level->caught);
  } else {
    const auto& challenge = std::get<CatchChallengeEntry>(entry.details);
    json["source"] = "challenge";
    json["type"] = idText(challengeTypeId(challenge.type));
    json["difficulty"] = idText(difficultyId(challenge.difficulty));
    json["duration"] = challenge.durationSeconds;
    json["seconds"] = numberJson(challenge.seconds);
    json["targets"] = numberJson(challenge.targets);
    json["words"] = numberJson(challenge.words);
    json["wpm"] = challenge.wpm ? numberJson(*challenge.wpm) : Json(nullptr);
  }
  return json;
}

// Worked out from the counts, so a percentage ending in an exact half rounds up.
double entryAccuracy(const CatchStats& stats) {
  // Wrong keystrokes and landed targets both count against the correct ones: 37 correct, 2 wrong
  // and 1 missed give 37 of 40, or 92.5. Widening the first term makes the whole sum 64-bit, so it
  // cannot overflow an int.
  return percentToOneDecimal(stats.characters,
                             qint64{stats.characters} + stats.wrong + stats.missed);
}

CatchRecentEntry levelEntry(const CatchLevelResult& result, const QString& date) {
  return {date,
          double(result.stats.score),
          entryAccuracy(result.stats),
          result.stars,
          double(result.stats.bestStreak),
          CatchLevelEntry{result.levelId, result.kind, result.mode, double(result.stats.caught)}};
}

// Records the difficulty the round ended on, not the one it started with. Playing time becomes
// whole seconds, so 61,500 ms is stored as 62.
CatchRecentEntry challengeEntry(const CatchChallengeResult& result, const QString& date) {
  std::optional<double> wpm;
  if (result.wpm) wpm = *result.wpm;
  return {date,
          double(result.stats.score),
          entryAccuracy(result.stats),
          result.stars,
          double(result.stats.bestStreak),
          CatchChallengeEntry{result.settings.type, result.endDifficulty,
                              result.settings.durationSeconds,
                              double(roundedRatio(result.elapsedMs, 1000)),
                              double(result.stats.caught), double(result.stats.wordsCaught), wpm}};
}

void foldLevel(CatchSave& save, const CatchLevelResult& result) {
  save.bestScore = std::max<double>(save.bestScore, result.stats.score);
  // Compares the unrounded accuracy of the result, while the recent entry holds one rounded to a
  // decimal.
  save.bestAccuracy = std::max(save.bestAccuracy, result.accuracy);
  save.bestStreak = std::max<double>(save.bestStreak, result.stats.bestStreak);
  save.totalCaught += result.stats.caught;
  save.totalGames += 1;
  const QString id = QString::number(result.levelId);
  const auto found =
      std::find_if(save.stars.begin(), save.stars.end(),
                   [&id](const CatchLevelStars& entry) { return entry.levelId == id; });
  // A first round adds an entry even with no stars, so starsFor then gives 0 and not nothing.
  // Later rounds can only raise it.
  if (found == save.stars.end()) {
    save.stars.append({id, result.stars});
  } else {
    found->stars = std::max(found->stars, result.stars);
  }
  // One star opens the next level: a star on level 3 unlocks 4, and on level 14 the limit keeps it
  // at 14. The outer maximum stops a replay of an early level from locking later ones again.
  if (result.stars >= 1)
    save.unlockedLevel =
        std::max<double>(save.unlockedLevel, std::min(kLastLevel, result.levelId + 1));
}

// Leaves the level bests, totalGames and totalCaught alone, as a Challenge has its own session
// count and bests.
void foldChallenge(CatchSave& save, const CatchChallengeResult& result) {
  save.challengeSessions += 1;
  save.challengeBest = raiseChallengeBests(
      save.challengeBest, {result.stats.score, result.accuracy, result.stats.bestStreak,
                           result.stats.caught, result.wpm});
}

}  // namespace

QString CatchSave::storageKey() {
  return records::StorageKeys::catchLetter;
}

CatchSave CatchSave::normalise(const Json& stored) {
  CatchSave save;
  // Anything but an object, such as a save that is null or a list, gives a save with all its
  // defaults.
  if (!records::isPlainObject(stored)) return save;
  save.introSeen = records::booleanOr(stored, "introSeen", false);
  save.mode = modeFrom(fieldOf(stored, "mode"));
  save.unlockedLevel = SaveFields::numberFromOne(stored, "unlockedLevel");
  save.bestScore = countFrom(stored, "bestScore");
  save.bestAccuracy = SaveFields::percentFrom(stored, "bestAccuracy");
  save.bestStreak = countFrom(stored, "bestStreak");
  save.totalCaught = countFrom(stored, "totalCaught");
  save.totalGames = countFrom(stored, "totalGames");
  save.stars = starsListFrom(fieldOf(stored, "stars"));
  save.recent = SaveFields::entriesFrom<CatchRecentEntry>(fieldOf(stored, "recent"), kMostRecent,
                                                          recentEntryFrom);
  // Takes the whole save and not one field of it, unlike the stars and recent entries above.
  const SaveFields::ChallengeRecord challenge = SaveFields::challengeRecordFrom(stored);
  save.challengeSettings = challenge.settings;
  save.challengeBest = challenge.best;
  save.challengeSessions = challenge.sessions;
  return save;
}

Json CatchSave::toJson() const {
  Json json = Json::object();
  json["version"] = kVersion;
  json["introSeen"] = introSeen;
  json["mode"] = idText(catchModeId(mode));
  json["unlockedLevel"] = numberJson(unlockedLevel);
  json["bestScore"] = numberJson(bestScore);
  json["bestAccuracy"] = numberJson(bestAccuracy);
  json["bestStreak"] = numberJson(bestStreak);
  json["totalCaught"] = numberJson(totalCaught);
  json["totalGames"] = numberJson(totalGames);
  // Stars are stored as an object from level id to rating, so the ids, kept as text in the list,
  // serve as its keys.
  Json starsJson = Json::object();
  for (const CatchLevelStars& entry : stars)
    starsJson[entry.levelId.toStdString()] = entry.stars;
  json["stars"] = std::move(starsJson);
  Json recentJson = Json::array();
  for (const CatchRecentEntry& entry : recent)
    recentJson.push_back(entryJson(entry));
  json["recent"] = std::move(recentJson);
  json["challenge"] =
      SaveFields::challengeRecordJson({challengeSettings, challengeBest, challengeSessions});
  return json;
}

// Nothing means the level has no entry yet, which differs from a round finished with 0 stars.
std::optional<int> CatchSave::starsFor(int levelId) const {
  const QString id = QString::number(levelId);
  for (const CatchLevelStars& entry : stars) {
    if (entry.levelId == id) return entry.stars;
  }
  return std::nullopt;
}

// The save passed in is left as it was, and the caller has to keep the returned one. The mode, the
// intro flag and the Challenge settings are carried over unchanged.
CatchSave recordRound(const CatchSave& save, const CatchResult& result, const QDateTime& now) {
  CatchSave updated = save;
  const QString date = core::formatIsoDateTime(now);
  if (const auto* level = std::get_if<CatchLevelResult>(&result)) {
    foldLevel(updated, *level);
    updated.recent.prepend(levelEntry(*level, date));
  } else {
    const auto& challenge = std::get<CatchChallengeResult>(result);
    foldChallenge(updated, challenge);
    updated.recent.prepend(challengeEntry(challenge, date));
  }
  // New entries go in at the front, so the oldest are dropped from the back. The loop also
  // shortens a list that was already over the limit.
  while (updated.recent.size() > CatchSave::kMostRecent)
    updated.recent.removeLast();
  return updated;
}

}  // namespace keystrel::games
// Instantiates the codec for this save here, where toJson and normalise are defined.
template struct keystrel::records::StoredCodec<keystrel::games::CatchSave>;
