/*
 * Converts the learning record between its stored JSON and the structures the course code uses.
 * Reading is forgiving: normalise hands each top-level field to its own reader, and a reader that
 * finds the wrong type gives an empty part without affecting the others. Lesson results and
 * achievements are also judged one by one, while a checkpoint is kept or dropped as a whole.
 * Writing mirrors the same field names, so a name changed on one side must change on the other or
 * the data is lost at the next read.
 */
#include "course/learning_record.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/rounding.h"
#include "course/record_fields.h"
#include "records/storage_keys.h"
#include "records/stored_codec.h"

namespace keystrel::course {
namespace {

using records::Json;

// Stands in when a stored result has no finish time as text, so that a lesson's completion is not
// lost for want of a date.
const QString kUnknownFinishTime = QStringLiteral("1970-01-01T00:00:00.000Z");
constexpr int kMostStars = 3;

// Stars and accuracy are required, and without either the result is dropped; the finish time and
// the attempts have fallbacks.
std::optional<LessonResult> lessonResultFrom(const Json& stored) {
  const std::optional<double> stars = numberField(stored, "stars");
  const std::optional<double> accuracy = numberField(stored, "accuracy");
  if (!stars || !accuracy) return std::nullopt;
  LessonResult result;
  // Rounded before clamping, so a stored 2.5 becomes 3, and 7 also becomes 3. The clamp also keeps
  // the cast to int within range.
  result.stars = static_cast<int>(std::clamp(core::roundHalfUp(*stars), 0.0, double(kMostStars)));
  result.accuracy = *accuracy;
  const Json& completedAt = fieldOf(stored, "completedAt");
  result.completedAt = completedAt.is_string() ? records::textOf(completedAt) : kUnknownFinishTime;
  // A stored result means at least one finish, so a missing count reads as 1 and not as the
  // field's default of 0.
  result.attempts = numberField(stored, "attempts").value_or(1);
  return result;
}

KeyOrderedMap<LessonResult> lessonsFrom(const Json& stored) {
  KeyOrderedMap<LessonResult> lessons;
  if (!stored.is_object()) return lessons;
  // An entry that cannot be read is skipped and the rest are kept. Ids are not checked against the
  // catalogue, so results for unknown lessons survive.
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (const std::optional<LessonResult> result = lessonResultFrom(it.value()))
      lessons[QString::fromStdString(it.key())] = *result;
  }
  return lessons;
}

QStringList achievementsFrom(const Json& stored) {
  QStringList achievements;
  if (!stored.is_array()) return achievements;
  for (const Json& element : stored) {
    if (element.is_string()) achievements.append(records::textOf(element));
  }
  return achievements;
}

// Any failed check gives none, because resuming from a partly repaired checkpoint could put the
// learner in the wrong place or miscount. The exceptions are negative counts, which are raised to
// zero, and fractions, which are rounded.
std::optional<Checkpoint> checkpointFrom(const Json& stored) {
  if (!stored.is_object()) return std::nullopt;
  const Json& lessonId = fieldOf(stored, "lessonId");
  // The type test must come first, as get_ref throws when the value is not a string.
  if (!lessonId.is_string() || lessonId.get_ref<const std::string&>().empty()) return std::nullopt;
  const Json& exerciseIndex = fieldOf(stored, "exerciseIndex");
  if (!records::isInteger(exerciseIndex)) return std::nullopt;
  const double index = exerciseIndex.get<double>();
  // An index of 0 would mean that no exercise was done, which leaves nothing to resume. There is
  // no upper limit here, since the lesson's length is not known to this code.
  if (index < 1) return std::nullopt;
  const std::optional<double> keystrokes = numberField(stored, "keystrokes");
  const std::optional<double> errors = numberField(stored, "errors");
  if (!keystrokes || !errors) return std::nullopt;
  const double typed = std::max(0.0, *keystrokes);
  const double wrong = std::max(0.0, *errors);
  // Compared after negatives are raised to zero and before rounding. Errors of -2 in 40 keystrokes
  // become 0 and pass, while 41 in 40 drop the checkpoint. Rounding keeps the order, so errors
  // cannot end up above keystrokes.
  if (wrong > typed) return std::nullopt;
  const Json& savedAt = fieldOf(stored, "savedAt");
  if (!records::isDateText(savedAt)) return std::nullopt;

  Checkpoint checkpoint;
  checkpoint.lessonId = records::textOf(lessonId);
  checkpoint.exerciseIndex = index;
  checkpoint.keystrokes = core::roundHalfUp(typed);
  checkpoint.errors = core::roundHalfUp(wrong);
  checkpoint.keyStats = keyStatsFromJson(fieldOf(stored, "keyStats"));
  checkpoint.savedAt = records::textOf(savedAt);
  return checkpoint;
}

Json lessonsJson(const KeyOrderedMap<LessonResult>& lessons) {
  Json json = Json::object();
  for (const auto& [id, result] : lessons) {
    Json fields = Json::object();
    fields["stars"] = result.stars;
    fields["accuracy"] = numberJson(result.accuracy);
    fields["completedAt"] = result.completedAt.toStdString();
    fields["attempts"] = numberJson(result.attempts);
    json[id.toStdString()] = fields;
  }
  return json;
}

Json checkpointJson(const Checkpoint& checkpoint) {
  Json json = Json::object();
  json["lessonId"] = checkpoint.lessonId.toStdString();
  json["exerciseIndex"] = numberJson(checkpoint.exerciseIndex);
  json["keystrokes"] = numberJson(checkpoint.keystrokes);
  json["errors"] = numberJson(checkpoint.errors);
  json["keyStats"] = keyStatsJson(checkpoint.keyStats);
  json["savedAt"] = checkpoint.savedAt.toStdString();
  return json;
}

}  // namespace

QString LearningRecord::storageKey() {
  return records::StorageKeys::progress;
}

LearningRecord LearningRecord::normalise(const Json& stored) {
  LearningRecord record;
  // Returns the default record, with no lessons, statistics, achievements or checkpoint.
  if (!records::isPlainObject(stored)) return record;
  record.lessons = lessonsFrom(fieldOf(stored, "lessons"));
  record.keyStats = keyStatsFromJson(fieldOf(stored, "keyStats"));
  record.achievements = achievementsFrom(fieldOf(stored, "achievements"));
  record.checkpoint = checkpointFrom(fieldOf(stored, "checkpoint"));
  return record;
}

Json LearningRecord::toJson() const {
  // The version is written but normalise does not read it, so stored data of any version goes
  // through the same field checks.
  Json json = Json::object();
  json["version"] = kVersion;
  json["lessons"] = lessonsJson(lessons);
  json["keyStats"] = keyStatsJson(keyStats);
  // Created as an array before the loop, so an empty list is stored as [] and not left out.
  json["achievements"] = Json::array();
  for (const QString& achievement : achievements)
    json["achievements"].push_back(achievement.toStdString());
  // The key is left out when no lesson is in progress; reading then finds no object there and
  // gives none again.
  if (checkpoint) json["checkpoint"] = checkpointJson(*checkpoint);
  return json;
}

}  // namespace keystrel::course
// Instantiates the codec for this record here, where the full JSON header is included. It stands
// outside keystrel::course because an explicit instantiation must be in a namespace that encloses
// its template.
template struct keystrel::records::StoredCodec<keystrel::course::LearningRecord>;
