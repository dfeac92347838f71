/*
 * Holds the tables of Challenge options and converts settings to and from JSON and into a line of
 * text. Each table row ties a value to its stored id and shown name, and reading and writing use
 * the same rows, so they agree. Reading repairs field by field: a parser returns none for what it
 * does not recognise, and the caller then keeps the default.
 */
#include "games/challenge_settings.h"

#include <nlohmann/json.hpp>

#include "course/record_fields.h"

namespace keystrel::games {

using course::fieldOf;
using records::Json;

namespace {

// None covers both a value that is not text and an id with no row; choosing the default is left to
// the caller.
template <typename Value>
std::optional<Value> optionFrom(const Json& value, const GameOptions<Value>& options) {
  if (!value.is_string()) return std::nullopt;
  const GameOption<Value>* option = optionWithId(options, records::textOf(value));
  if (!option) return std::nullopt;
  return option->value;
}

template <typename Value>
QString idText(const GameOptions<Value>& options, Value value) {
  // The row is used without a check, so every value of the enum needs one in its table.
  return QString(optionOf(options, value)->id);
}

}  // namespace

const GameOptions<ChallengeType>& challengeTypes() {
  // Built on the first call and kept until the program ends, so references and row pointers stay
  // valid. The ids are what gets stored: changing one makes saved settings fall back to the
  // default, while names and hints can change freely.
  static const GameOptions<ChallengeType> options{
      {ChallengeType::Letters, QLatin1StringView("letters"), "Letters", "Practise keys"},
      {ChallengeType::Words, QLatin1StringView("words"), "Words", "Practise words"},
      {ChallengeType::Mixed, QLatin1StringView("mixed"), "Mixed", "Letters and words"},
  };
  return options;
}

const GameOptions<ChallengeFocus>& challengeFocuses() {
  static const GameOptions<ChallengeFocus> options{
      {ChallengeFocus::Normal, QLatin1StringView("normal"), "All keys",
       "The keys for this difficulty"},
      {ChallengeFocus::Weak, QLatin1StringView("weak"), "Weak keys", "The keys you miss most"},
      {ChallengeFocus::Mixed, QLatin1StringView("mixed"), "Mixed", "Half and half"},
  };
  return options;
}

const GameOptions<WordLengthOption>& wordLengthOptions() {
  static const GameOptions<WordLengthOption> options{
      {WordLengthOption::Any, QLatin1StringView("any"), "Any", {}},
      {WordLengthOption::Short, QLatin1StringView("short"), "3 to 4", {}},
      {WordLengthOption::Medium, QLatin1StringView("medium"), "5 to 6", {}},
      {WordLengthOption::Long, QLatin1StringView("long"), "7 and up", {}},
  };
  return options;
}

const GameOptions<int>& durationOptions() {
  // Durations have no text id, as they are stored by their number of seconds; 0 is the endless
  // row.
  static const GameOptions<int> options{
      {60, {}, "1 min", "A quick go"},
      {120, {}, "2 min", "The usual"},
      {300, {}, "5 min", "A long one"},
      {0, {}, "Endless", "Three lives"},
  };
  return options;
}

QLatin1StringView challengeTypeId(ChallengeType type) {
  return optionOf(challengeTypes(), type)->id;
}

QString challengeTypeName(QStringView id) {
  const GameOption<ChallengeType>* option = optionWithId(challengeTypes(), id);
  // An unknown id is shown under the name of the letters type.
  return challengeTypeName(option ? option->value : ChallengeType::Letters);
}

QString challengeTypeName(ChallengeType type) {
  return optionOf(challengeTypes(), type)->name;
}

QString durationName(int seconds) {
  const GameOption<int>* option = optionOf(durationOptions(), seconds);
  // An unlisted length, such as 90, is named as the 0 row, "Endless". That row must stay in the
  // table, or this call would repeat without end.
  return option ? option->name : durationName(0);
}

std::optional<WordLengthRange> wordLengthRange(WordLengthOption option) {
  switch (option) {
    case WordLengthOption::Any:
      // None here means no limit on length, not a failure.
      return std::nullopt;
    case WordLengthOption::Short:
      return WordLengthRange{3, 4};
    case WordLengthOption::Medium:
      return WordLengthRange{5, 6};
    case WordLengthOption::Long:
      return WordLengthRange{7, 8};
  }
  return std::nullopt;
}

std::optional<ChallengeType> challengeTypeFrom(const Json& value) {
  return optionFrom(value, challengeTypes());
}

std::optional<Difficulty> difficultyFrom(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return difficultyWithId(records::textOf(value));
}

std::optional<int> challengeDurationFrom(const Json& value) {
  if (!records::isInteger(value)) return std::nullopt;
  // Compared as a double so that a large number cannot wrap into a listed one: 4294967356 cut to
  // 32 bits would be 60, but here it matches no row.
  const double seconds = value.get<double>();
  for (const GameOption<int>& option : durationOptions()) {
    if (option.value == seconds) return option.value;
  }
  return std::nullopt;
}

ChallengeSettings normaliseChallengeSettings(const Json& value) {
  // Starts from the defaults, and each field falls back to its own, so one bad field does not cost
  // the others. With type "words" and duration 90, the type is kept and the duration stays at its
  // default.
  ChallengeSettings settings;
  if (!records::isPlainObject(value)) return settings;
  settings.type = challengeTypeFrom(fieldOf(value, "type")).value_or(settings.type);
  settings.difficulty = difficultyFrom(fieldOf(value, "difficulty")).value_or(settings.difficulty);
  settings.focus = optionFrom(fieldOf(value, "focus"), challengeFocuses()).value_or(settings.focus);
  settings.wordLength =
      optionFrom(fieldOf(value, "wordLength"), wordLengthOptions()).value_or(settings.wordLength);
  settings.durationSeconds =
      challengeDurationFrom(fieldOf(value, "duration")).value_or(settings.durationSeconds);
  return settings;
}

Json challengeSettingsJson(const ChallengeSettings& settings) {
  Json json = Json::object();
  json["type"] = idText(challengeTypes(), settings.type).toStdString();
  json["difficulty"] = QString(difficultyId(settings.difficulty)).toStdString();
  json["focus"] = idText(challengeFocuses(), settings.focus).toStdString();
  json["wordLength"] = idText(wordLengthOptions(), settings.wordLength).toStdString();
  // Written as a number, unlike the ids above, because `challengeDurationFrom` accepts nothing
  // else.
  json["duration"] = settings.durationSeconds;
  return json;
}

QString describeChallenge(const ChallengeSettings& settings, const QString& endlessLabel) {
  QStringList parts{challengeTypeName(settings.type), difficultyLevel(settings.difficulty).name,
                    optionOf(challengeFocuses(), settings.focus)->name.toLower()};
  // Word length means nothing when only letters fall, so it is left out. A mixed session on weak
  // keys with short words for 120 seconds reads "Mixed", the difficulty's name, "weak keys", "3 to
  // 4 letters", "2 min".
  if (settings.type != ChallengeType::Letters) {
    parts.append(settings.wordLength == WordLengthOption::Any
                     ? QStringLiteral("any length")
                     : optionOf(wordLengthOptions(), settings.wordLength)->name +
                           QStringLiteral(" letters"));
  }
  parts.append(isEndless(settings) ? endlessLabel : durationName(settings.durationSeconds));
  // Drops empty parts before joining, so a caller passing an empty `endlessLabel` gets no trailing
  // comma.
  parts.removeAll(QString());
  return parts.join(QStringLiteral(", "));
}

}  // namespace keystrel::games
