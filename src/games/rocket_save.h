#pragma once

#include <optional>
#include <variant>

#include <QDateTime>
#include <QList>
#include <QString>

#include "games/challenge_bests.h"
#include "games/challenge_settings.h"
#include "games/rocket_flight.h"
#include "games/rocket_stages.h"
#include "records/json.h"

namespace keystrel::games {

// The stage field of a recent entry.
struct RocketStageEntry {
  int stageId = 1;

  bool operator==(const RocketStageEntry&) const = default;
};

// The Challenge fields of a recent entry.
struct RocketChallengeEntry {
  ChallengeType type = ChallengeType::Letters;
  Difficulty difficulty = Difficulty::Easy;  // at the end of the session
  int durationSeconds = 0;
  double seconds = 0;         // playing time, whole seconds
  std::optional<double> wpm;  // none for a letters Challenge

  bool operator==(const RocketChallengeEntry&) const = default;
};

// One of the last flights, newest first in the save.
struct RocketRecentEntry {
  QString date;  // ISO 8601
  double score = 0;
  double accuracy = 0;  // percent, to one decimal when written
  int rating = 0;
  double bestStreak = 0;
  double targets = 0;
  double words = 0;
  double starsCollected = 0;
  double distanceKm = 0;
  std::variant<RocketStageEntry, RocketChallengeEntry> details;

  bool operator==(const RocketRecentEntry&) const = default;
};

// The best rating of one stage, under its id as text.
struct RocketStageRating {
  QString stageId;
  int rating = 0;

  bool operator==(const RocketStageRating&) const = default;
};

// Everything Rocket Typing keeps: stages opened, ratings, bests, stars, the last flights and
// the Challenge's settings and bests.
struct RocketSave {
  static constexpr int kVersion = 1;
  static constexpr int kMostRecent = 30;

  RocketMode mode = RocketMode::Relaxed;
  double unlockedStage = 1;  // whole, at least 1, not capped
  double bestScore = 0;      // of any stage flight, finished or not
  double bestAccuracy = 0;   // not rounded
  double bestStreak = 0;
  double totalStars = 0;                  // stages and Challenges
  double totalGames = 0;                  // stage flights played to the end
  QList<RocketStageRating> stageRatings;  // in stored order
  QList<RocketRecentEntry> recent;
  ChallengeSettings challengeSettings;
  ChallengeBests challengeBest;
  double challengeSessions = 0;

  bool operator==(const RocketSave&) const = default;

  static QString storageKey();
  // Repairs field by field and entry by entry; anything that is not an object gives the
  // default save.
  static RocketSave normalise(const records::Json& stored);
  records::Json toJson() const;

  bool isStageUnlocked(int stageId) const { return stageId <= unlockedStage; }
  // None for a stage never flown to the end.
  std::optional<int> ratingFor(int stageId) const;
};

// The save with a finished flight folded in, its entry dated `now`.
RocketSave recordFlight(const RocketSave& save, const RocketResult& result, const QDateTime& now);

}  // namespace keystrel::games
