/*
 * Builds the result of a finished test and converts results to and from stored JSON. fromJson
 * checks all nine fields before it builds anything, so a bad entry gives nothing rather than a
 * partly filled result. TestHistory relies on this both to filter entries and to parse them.
 */
#include "typing/test_result.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/random_source.h"
#include "core/rounding.h"
#include "typing/durations.h"
#include "typing/speed_and_accuracy.h"

namespace keystrel::typing {

TestResult buildTestResult(const input::TypingProgress& progress, double elapsedMs,
                           int lengthSeconds, const QString& id, const QString& date) {
  // A zero or negative time counts as 1 ms, so characters typed still give a speed instead of 0.
  const double elapsed = std::max(1.0, elapsedMs);
  const double accuracy =
      input::accuracyPercent(progress.keystrokes - progress.errors, progress.keystrokes);
  // The values are matched to fields by position, so their order must follow the struct. Time and
  // accuracy keep one decimal: 30449 ms becomes 304.49, rounds to 304 and is stored as 30.4
  // seconds.
  return {id,
          date,
          lengthSeconds,
          core::roundHalfUp(elapsed / 100.0) / 10.0,
          wordsPerMinute(progress.correct, elapsed),
          core::roundHalfUp(accuracy * 10.0) / 10.0,
          progress.keystrokes,
          progress.correct,
          progress.errors};
}

namespace {

// These need only be finite numbers; id, date and duration have stricter checks of their own.
constexpr const char* kFigureFields[] = {
    "elapsedSeconds", "wpm", "accuracy", "characters", "correctCharacters", "incorrectCharacters"};

// Stored counts are only checked to be finite, so huge ones are held at the int range
// rather than overflowing.
int wholeNumber(double value) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  // Clamping comes before the cast, which would be undefined out of range: a stored 3000000000
  // becomes 2147483647.
  return static_cast<int>(std::clamp(core::roundHalfUp(value), -kLimit, kLimit));
}

}  // namespace

// The names must match those fromJson looks up, or withResult would leave the new result out.
records::Json TestResult::toJson() const {
  records::Json json = records::Json::object();
  json["id"] = id.toStdString();
  json["date"] = date.toStdString();
  json["duration"] = duration;
  json["elapsedSeconds"] = elapsedSeconds;
  json["wpm"] = wpm;
  json["accuracy"] = accuracy;
  json["characters"] = characters;
  json["correctCharacters"] = correctCharacters;
  json["incorrectCharacters"] = incorrectCharacters;
  return json;
}

std::optional<TestResult> TestResult::fromJson(const records::Json& entry) {
  if (!records::isPlainObject(entry)) return std::nullopt;
  const auto field = [&entry](const char* name) -> const records::Json* {
    const auto it = entry.find(name);
    return it == entry.end() ? nullptr : &*it;
  };
  const records::Json* id = field("id");
  const records::Json* date = field("date");
  const records::Json* duration = field("duration");
  if (!id || !id->is_string() || !date || !records::isDateText(*date)) return std::nullopt;
  // The order matters: get<double> throws on a value that is not a number, so the type is settled
  // first.
  if (!duration || !records::isFiniteNumber(*duration) || !isValidDuration(duration->get<double>()))
    return std::nullopt;
  for (const char* name : kFigureFields) {
    const records::Json* figure = field(name);
    if (!figure || !records::isFiniteNumber(*figure)) return std::nullopt;
  }
  // Indexing a const entry needs the key to exist, so this may be used only after the checks
  // above.
  const auto number = [&entry](const char* name) { return entry[name].get<double>(); };
  // Speed and counts are rounded to whole numbers, so 61.5 reads as 62, while elapsed time and
  // accuracy stay as stored.
  return TestResult{records::textOf(*id),
                    records::textOf(*date),
                    static_cast<int>(number("duration")),
                    number("elapsedSeconds"),
                    wholeNumber(number("wpm")),
                    number("accuracy"),
                    wholeNumber(number("characters")),
                    wholeNumber(number("correctCharacters")),
                    wholeNumber(number("incorrectCharacters"))};
}

QString newResultId(core::RandomSource& random) {
  return core::uuidV4(random);
}

}  // namespace keystrel::typing
