#pragma once

#include <optional>

#include <QLatin1StringView>
#include <QList>

#include "records/json.h"

namespace keystrel::games {

// The best Challenge figures of one game, kept in its save.
struct ChallengeBests {
  double score = 0;
  double accuracy = 0;  // percent
  double streak = 0;
  double targets = 0;
  double wpm = 0;

  bool operator==(const ChallengeBests&) const = default;
};

// What a Challenge session can beat, in the order a result lists them.
enum class PersonalBest { Score, Accuracy, Streak, Targets, Wpm };
QLatin1StringView personalBestId(PersonalBest kind);

// The figures of one finished Challenge session that bests compare.
struct ChallengeFigures {
  int score = 0;
  double accuracy = 100;
  int bestStreak = 0;
  int targets = 0;         // targets completed
  std::optional<int> wpm;  // none for a letters Challenge
};

// A field that is not a finite number, or is negative, becomes 0; the accuracy is clamped
// to 0 to 100; anything but an object gives all zeros.
ChallengeBests normaliseChallengeBests(const records::Json& value);
records::Json challengeBestsJson(const ChallengeBests& bests);

// The bests the session beat: a score above 0, an accuracy only once a target was completed,
// a speed only when the session has one.
QList<PersonalBest> newChallengeBests(const ChallengeFigures& session, const ChallengeBests& bests);

// The bests after the session: each the larger of old and new, a missing speed counting as 0,
// the accuracy only when a target was completed.
ChallengeBests raiseChallengeBests(const ChallengeBests& bests, const ChallengeFigures& session);

}  // namespace keystrel::games
