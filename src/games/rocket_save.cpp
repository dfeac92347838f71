/*
 * Reads and writes the Rocket Typing save as JSON and folds finished flights into it. Stored data
 * comes in through normalise, which takes each field through a repairing helper, and toJson writes
 * the fields back under the same keys. recordFlight works on a copy: it updates totals and bests
 * through foldStage or foldChallenge, puts a new entry at the front of the recent list and trims
 * the end. A key renamed on one side only would lose that field on the next load.
 */
#include "games/rocket_save.h"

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
using SaveFields::countFrom;
using SaveFields::idText;

namespace {

// Limits what a flight can open. It does not lower a higher number that is already in the save.
constexpr int kLastStage = 12;

// Only the exact id of the Lives mode gives Lives; a missing, unknown or non-text value reads as
// Relaxed. The type is checked before the text is taken.
RocketMode modeFrom(const Json& value) {
  return value.is_string() && records::textOf(value) == rocketModeId(RocketMode::Lives)
             ? RocketMode::Lives
             : RocketMode::Relaxed;
}

// Each field falls back on its own, so one bad value does not cost the entry its others. An
// unknown type becomes Letters, an unknown difficulty Easy, and an unknown duration 0, which means
// endless.
RocketChallengeEntry challengeEntryFrom(const Json& stored) {
  RocketChallengeEntry entry;
  entry.type = challengeTypeFrom(fieldOf(stored, "type")).value_or(ChallengeType::Letters);
  entry.difficulty = difficultyFrom(fieldOf(stored, "difficulty")).value_or(Difficulty::Easy);
  entry.durationSeconds = challengeDurationFrom(fieldOf(stored, "duration")).value_or(0);
  entry.seconds = countFrom(stored, "seconds");
  entry.wpm = SaveFields::speedFrom(stored, "wpm");
  return entry;
}

std::optional<RocketRecentEntry> recentEntryFrom(const Json& stored) {
  const std::optional<SaveFields::EntryStamp> stamp = SaveFields::entryStampFrom(stored, "rating");
  // The stamp carries both the date and the rating. Without it the entry is given up, whereas the
  // fields below are repaired one by one.
  if (!stamp) return std::nullopt;
  RocketRecentEntry entry;
  entry.date = stamp->date;
  entry.score = countFrom(stored, "score");
  entry.accuracy = SaveFields::percentFrom(stored, "accuracy");
  entry.rating = stamp->rating;
  entry.bestStreak = countFrom(stored, "bestStreak");
  entry.targets = countFrom(stored, "targets");
  entry.words = countFrom(stored, "words");
  entry.starsCollected = countFrom(stored, "starsCollected");
  entry.distanceKm = countFrom(stored, "distanceKm");
  // Whatever is not recognised as a Challenge is read as a stage flight, so the details hold one
  // of the two kinds in either case.
  if (SaveFields::isChallengeEntry(stored)) {
    entry.details = challengeEntryFrom(stored);
  } else {
    entry.details = RocketStageEntry{SaveFields::idFromOne(stored, "stageId")};
  }
  return entry;
}

Json entryJson(const RocketRecentEntry& entry) {
  Json json = Json::object();
  json["date"] = entry.date.toStdString();
  json["score"] = numberJson(entry.score);
  json["accuracy"] = numberJson(entry.accuracy);
  json["rating"] = entry.rating;
  json["bestStreak"] = numberJson(entry.bestStreak);
  json["targets"] = numberJson(entry.targets);
  json["words"] = numberJson(entry.words);
  json["starsCollected"] = numberJson(entry.starsCollected);
  json["distanceKm"] = numberJson(entry.distanceKm);
  // The source field records which kind the details hold. The variant has just two kinds, so an
  // entry that is not a stage flight can be read as a Challenge in the other branch.
  if (const auto* stage = std::get_if<RocketStageEntry>(&entry.details)) {
    json["source"] = "stage";
    json["stageId"] = stage->stageId;
  } else {
    const auto& challenge = std::get<RocketChallengeEntry>(entry.details);
    json["source"] = "challenge";
    json["type"] = idText(challengeTypeId(challenge.type));
    json["difficulty"] = idText(difficultyId(challenge.difficulty));
    json["duration"] = challenge.durationSeconds;
    json["seconds"] = numberJson(challenge.seconds);
    // The key is written even without a speed, as null, so a letters Challenge is not given a
    // speed of 0.
    json["wpm"] = challenge.wpm ? numberJson(*challenge.wpm) : Json(nullptr);
  }
  return json;
}

// The fields both kinds of entry share. The accuracy is worked out from the counts, so a
// percentage ending in an exact half rounds up.
RocketRecentEntry entryOf(const RocketStats& stats, int rating, double distanceKm,
                          const QString& date) {
  RocketRecentEntry entry;
  entry.date = date;
  entry.score = stats.score;
  // The sum is made in 64 bits, so two large counts cannot overflow an int. With 47 characters and
  // 3 wrong keys the share is 47 of 50, which gives 94.
  entry.accuracy = percentToOneDecimal(stats.characters, qint64{stats.characters} + stats.wrong);
  entry.rating = rating;
  entry.bestStreak = stats.bestStreak;
  entry.targets = stats.targets;
  entry.words = stats.words;
  entry.starsCollected = stats.stars;
  entry.distanceKm = distanceKm;
  // The details still hold their default, a stage entry for stage 1, so the caller must set them
  // before storing the entry.
  return entry;
}

// Bests, stars and the game count take in every flight passed here, completed or not. Only the
// rating and the unlocked stage depend on completion.
void foldStage(RocketSave& save, const RocketStageResult& result) {
  const RocketStats& stats = result.stats;
  save.bestScore = std::max<double>(save.bestScore, stats.score);
  save.bestAccuracy = std::max(save.bestAccuracy, result.accuracy);
  save.bestStreak = std::max<double>(save.bestStreak, stats.bestStreak);
  save.totalStars += stats.stars;
  save.totalGames += 1;
  // A flight that turned back keeps the old rating, but marks the stage as tried.
  const int rating = result.completed ? result.rating : 0;
  const QString id = QString::number(result.stageId);
  const auto found =
      std::find_if(save.stageRatings.begin(), save.stageRatings.end(),
                   [&id](const RocketStageRating& entry) { return entry.stageId == id; });
  // A first flight adds an entry even with a rating of 0, which lets ratingFor tell a stage that
  // was tried from one that was not. Later flights can raise the rating but not lower it.
  if (found == save.stageRatings.end()) {
    save.stageRatings.append({id, rating});
  } else {
    found->rating = std::max(found->rating, rating);
  }
  // Opens the next stage without ever moving the number back. One star on stage 3 with 7 unlocked
  // leaves 7, and a star on stage 12 gives min(12, 13), so 12.
  if (result.completed && result.rating >= 1)
    save.unlockedStage =
        std::max<double>(save.unlockedStage, std::min(kLastStage, result.stageId + 1));
}

// Of the totals that stage flights use, only the stars are shared. A Challenge leaves the stage
// bests, ratings, game count and unlocked stage alone and keeps its own bests and session count.
void foldChallenge(RocketSave& save, const RocketChallengeResult& result) {
  const RocketStats& stats = result.stats;
  save.totalStars += stats.stars;
  save.challengeSessions += 1;
  save.challengeBest = raiseChallengeBests(
      save.challengeBest,
      {stats.score, result.accuracy, stats.bestStreak, stats.targets, result.wpm});
}

}  // namespace

QString RocketSave::storageKey() {
  return records::StorageKeys::rocketTyping;
}

RocketSave RocketSave::normalise(const Json& stored) {
  RocketSave save;
  if (!records::isPlainObject(stored)) return save;
  save.mode = modeFrom(fieldOf(stored, "mode"));
  // Not capped at the last stage here, so code that turns it into a stage id has to limit it
  // first, as openingRocketStage does.
  save.unlockedStage = SaveFields::numberFromOne(stored, "unlockedStage");
  save.bestScore = countFrom(stored, "bestScore");
  save.bestAccuracy = SaveFields::percentFrom(stored, "bestAccuracy");
  save.bestStreak = countFrom(stored, "bestStreak");
  save.totalStars = countFrom(stored, "totalStars");
  save.totalGames = countFrom(stored, "totalGames");
  for (const SaveFields::IdRating& entry : SaveFields::ratingsFrom(fieldOf(stored, "stageRatings")))
    save.stageRatings.append({entry.id, entry.rating});
  save.recent = SaveFields::entriesFrom<RocketRecentEntry>(fieldOf(stored, "recent"), kMostRecent,
                                                           recentEntryFrom);
  const SaveFields::ChallengeRecord challenge = SaveFields::challengeRecordFrom(stored);
  save.challengeSettings = challenge.settings;
  save.challengeBest = challenge.best;
  save.challengeSessions = challenge.sessions;
  return save;
}

Json RocketSave::toJson() const {
  Json json = Json::object();
  json["version"] = kVersion;
  json["mode"] = idText(rocketModeId(mode));
  json["unlockedStage"] = numberJson(unlockedStage);
  json["bestScore"] = numberJson(bestScore);
  json["bestAccuracy"] = numberJson(bestAccuracy);
  json["bestStreak"] = numberJson(bestStreak);
  json["totalStars"] = numberJson(totalStars);
  json["totalGames"] = numberJson(totalGames);
  // Ratings are stored as an object keyed by stage id, so if the list held the same id twice, only
  // the later rating would be written.
  Json ratings = Json::object();
  for (const RocketStageRating& entry : stageRatings)
    ratings[entry.stageId.toStdString()] = entry.rating;
  json["stageRatings"] = std::move(ratings);
  Json recentJson = Json::array();
  for (const RocketRecentEntry& entry : recent)
    recentJson.push_back(entryJson(entry));
  json["recent"] = std::move(recentJson);
  json["challenge"] =
      SaveFields::challengeRecordJson({challengeSettings, challengeBest, challengeSessions});
  return json;
}

std::optional<int> RocketSave::ratingFor(int stageId) const {
  // Ids are compared as text, because that is how the save holds them; a stored "03" would not
  // match stage 3.
  const QString id = QString::number(stageId);
  for (const RocketStageRating& entry : stageRatings) {
    if (entry.stageId == id) return entry.rating;
  }
  return std::nullopt;
}

RocketSave recordFlight(const RocketSave& save, const RocketResult& result, const QDateTime& now) {
  RocketSave updated = save;
  const QString date = core::formatIsoDateTime(now);
  if (const auto* stage = std::get_if<RocketStageResult>(&result)) {
    foldStage(updated, *stage);
    RocketRecentEntry entry = entryOf(stage->stats, stage->rating, stage->distanceKm, date);
    entry.details = RocketStageEntry{stage->stageId};
    updated.recent.prepend(std::move(entry));
  } else {
    const auto& challenge = std::get<RocketChallengeResult>(result);
    foldChallenge(updated, challenge);
    RocketRecentEntry entry =
        entryOf(challenge.stats, challenge.rating, challenge.distanceKm, date);
    std::optional<double> wpm;
    if (challenge.wpm) wpm = *challenge.wpm;
    // Keeps the difficulty reached at the end, not the one chosen in the settings. Playing time is
    // stored in whole seconds, so 89,600 ms becomes 90.
    entry.details = RocketChallengeEntry{challenge.settings.type, challenge.endDifficulty,
                                         challenge.settings.durationSeconds,
                                         double(roundedRatio(challenge.elapsedMs, 1000)), wpm};
    updated.recent.prepend(std::move(entry));
  }
  // New entries go in at the front, so the last one is the oldest. With 30 kept, the 31st flight
  // pushes out one entry; the loop also shortens a list that was already too long.
  while (updated.recent.size() > RocketSave::kMostRecent)
    updated.recent.removeLast();
  return updated;
}

}  // namespace keystrel::games
// Generates the codec's members for this save type here. It stands outside keystrel::games because
// an explicit instantiation must sit in a namespace that encloses the template's own.
template struct keystrel::records::StoredCodec<keystrel::games::RocketSave>;
