/*
 * Reads and writes the Challenge bests as JSON and measures a finished session against them.
 * Neither comparison changes the bests it is given: one lists what was beaten, the other returns a
 * raised copy. The list must be worked out from the bests as they were before raising, because
 * against the raised copy every figure is at most a tie and nothing is listed.
 */
#include "games/challenge_bests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "course/record_fields.h"

namespace keystrel::games {

using records::Json;

namespace {

constexpr double kMostAccuracy = 100;

double countField(const Json& object, const char* field) {
  return std::max(0.0, course::numberField(object, field).value_or(0));
}

}  // namespace

QLatin1StringView personalBestId(PersonalBest kind) {
  switch (kind) {
    case PersonalBest::Score:
      return QLatin1StringView("score");
    case PersonalBest::Accuracy:
      return QLatin1StringView("accuracy");
    case PersonalBest::Streak:
      return QLatin1StringView("streak");
    case PersonalBest::Targets:
      return QLatin1StringView("targets");
    case PersonalBest::Wpm:
      return QLatin1StringView("wpm");
  }
  return {};
}

ChallengeBests normaliseChallengeBests(const Json& value) {
  ChallengeBests bests;
  if (!records::isPlainObject(value)) return bests;
  bests.score = countField(value, "score");
  // Only the upper limit is needed here, as `countField` already stops at 0: a stored 130 becomes
  // 100.
  bests.accuracy = std::min(kMostAccuracy, countField(value, "accuracy"));
  bests.streak = countField(value, "streak");
  bests.targets = countField(value, "targets");
  bests.wpm = countField(value, "wpm");
  return bests;
}

Json challengeBestsJson(const ChallengeBests& bests) {
  Json json = Json::object();
  json["score"] = course::numberJson(bests.score);
  json["accuracy"] = course::numberJson(bests.accuracy);
  json["streak"] = course::numberJson(bests.streak);
  json["targets"] = course::numberJson(bests.targets);
  json["wpm"] = course::numberJson(bests.wpm);
  return json;
}

QList<PersonalBest> newChallengeBests(const ChallengeFigures& session,
                                      const ChallengeBests& bests) {
  QList<PersonalBest> beaten;
  // Every comparison is strict, so equalling a best does not count as beating it.
  if (session.score > 0 && session.score > bests.score) beaten.append(PersonalBest::Score);
  // A session's accuracy starts at 100, so without the target check one with nothing completed
  // could claim a perfect best.
  if (session.targets >= 1 && session.accuracy > bests.accuracy)
    beaten.append(PersonalBest::Accuracy);
  if (session.bestStreak > bests.streak) beaten.append(PersonalBest::Streak);
  if (session.targets > bests.targets) beaten.append(PersonalBest::Targets);
  if (session.wpm && *session.wpm > bests.wpm) beaten.append(PersonalBest::Wpm);
  return beaten;
}

ChallengeBests raiseChallengeBests(const ChallengeBests& bests, const ChallengeFigures& session) {
  ChallengeBests raised = bests;
  // The session's whole numbers meet stored doubles here; naming the type lets `std::max` accept
  // both.
  raised.score = std::max<double>(bests.score, session.score);
  if (session.targets >= 1) raised.accuracy = std::max(bests.accuracy, session.accuracy);
  raised.streak = std::max<double>(bests.streak, session.bestStreak);
  raised.targets = std::max<double>(bests.targets, session.targets);
  raised.wpm = std::max<double>(bests.wpm, session.wpm.value_or(0));
  return raised;
}

}  // namespace keystrel::games
