#pragma once

#include <optional>
#include <variant>

#include <QDateTime>
#include <QList>
#include <QString>

#include "games/catch_levels.h"
#include "games/catch_round.h"
#include "games/challenge_bests.h"
#include "games/challenge_settings.h"
#include "records/json.h"

namespace keystrel::games {

// The level fields of a recent entry.
struct CatchLevelEntry {
  int levelId = 1;
  CatchLevelKind kind = CatchLevelKind::Letters;
  CatchMode mode = CatchMode::Practice;
  double caught = 0;

  bool operator==(const CatchLevelEntry&) const = default;
};

// The Challenge fields of a recent entry.
struct CatchChallengeEntry {
  ChallengeType type = ChallengeType::Letters;
  Difficulty difficulty = Difficulty::Easy;  // at the end of the session
  int durationSeconds = 0;
  double seconds = 0;         // playing time
  double targets = 0;         // targets caught
  double words = 0;           // words caught
  std::optional<double> wpm;  // none for a letters Challenge

  bool operator==(const CatchChallengeEntry&) const = default;
};

// One of the last rounds, newest first in the save.
struct CatchRecentEntry {
  QString date;  // ISO 8601
  double score = 0;
  double accuracy = 0;  // percent, to one decimal when written
  int stars = 0;
  double bestStreak = 0;
  std::variant<CatchLevelEntry, CatchChallengeEntry> details;

  bool operator==(const CatchRecentEntry&) const = default;
};

// The best stars of one level, under its id as text.
struct CatchLevelStars {
  QString levelId;
  int stars = 0;

  bool operator==(const CatchLevelStars&) const = default;
};

// Everything Catch the Letter keeps: levels opened, stars, bests, the last rounds and the
// Challenge's settings and bests.
struct CatchSave {
  static constexpr int kVersion = 1;
  static constexpr int kMostRecent = 30;

  bool introSeen = false;
  CatchMode mode = CatchMode::Practice;
  double unlockedLevel = 1;  // whole, at least 1, not capped
  double bestScore = 0;
  double bestAccuracy = 0;  // of any level round, not rounded
  double bestStreak = 0;
  double totalCaught = 0;
  double totalGames = 0;         // level rounds played to the end
  QList<CatchLevelStars> stars;  // in stored order
  QList<CatchRecentEntry> recent;
  ChallengeSettings challengeSettings;
  ChallengeBests challengeBest;
  double challengeSessions = 0;

  bool operator==(const CatchSave&) const = default;

  static QString storageKey();
  // Repairs field by field and entry by entry; anything that is not an object gives the
  // default save.
  static CatchSave normalise(const records::Json& stored);
  records::Json toJson() const;

  bool isLevelUnlocked(int levelId) const { return levelId <= unlockedLevel; }
  // None for a level never finished.
  std::optional<int> starsFor(int levelId) const;
};

// The save with a finished round folded in, its entry dated `now`.
CatchSave recordRound(const CatchSave& save, const CatchResult& result, const QDateTime& now);

}  // namespace keystrel::games
