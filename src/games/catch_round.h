#pragma once

#include <optional>
#include <variant>

#include <QList>
#include <QString>
#include <QStringList>

#include "games/catch_levels.h"
#include "games/challenge_bests.h"
#include "games/challenge_settings.h"

namespace keystrel::games {

// The delays of a round, in milliseconds.
namespace CatchTimings {
inline constexpr qint64 kFirstTargetMs = 300;  // after the start
inline constexpr qint64 kSpawnMs = 280;        // from appearing to falling
inline constexpr qint64 kAfterCatchMs = 420;   // from a catch to the next target
inline constexpr qint64 kAfterMissMs = 560;    // from a landing to the next target or the end
inline constexpr qint64 kCatchMoodMs = 260;
inline constexpr qint64 kHappyMoodMs = 420;
inline constexpr qint64 kMissMoodMs = 520;
inline constexpr qint64 kFlinchMoodMs = 270;
inline constexpr qint64 kPressFlashMs = 130;
inline constexpr qint64 kMilestoneMs = 900;
}  // namespace CatchTimings

inline constexpr int kCatchLives = 3;

// A level round: the level, its targets as built when it was started, and the mode.
struct CatchLevelSession {
  CatchLevel level;
  QStringList pool;
  CatchMode mode = CatchMode::Practice;

  bool operator==(const CatchLevelSession&) const = default;
};

// A Challenge: its settings and the weak keys at its start, weakest first.
struct CatchChallengeSession {
  ChallengeSettings settings;
  QStringList weakKeys;

  bool operator==(const CatchChallengeSession&) const = default;
};

using CatchSession = std::variant<CatchLevelSession, CatchChallengeSession>;

struct CatchTarget {
  int id = 0;  // counts up over the engine's life, never reused
  QString text;
  double lane = 0.5;  // the centre of its fall, as a fraction of the play area's width

  bool operator==(const CatchTarget&) const = default;
};

enum class TargetState { Spawning, Falling, Caught, Missed };
enum class RoundPhase { Ready, Playing, Paused, Complete };
// The rabbit's cue; `Anticipate` is set by the drawing alone.
enum class RabbitMood { Idle, Curious, Anticipate, Catch, Happy, Miss, Celebrate };

// The running counts of a round.
struct CatchStats {
  int caught = 0;
  int wordsCaught = 0;  // caught targets of more than one character
  int missed = 0;       // targets that reached the ground
  int wrong = 0;        // wrong keystrokes
  int characters = 0;   // correct keystrokes
  int score = 0;
  int streak = 0;
  int bestStreak = 0;

  bool operator==(const CatchStats&) const = default;
};

struct CatchLevelResult {
  CatchStats stats;
  int levelId = 1;
  CatchLevelKind kind = CatchLevelKind::Letters;
  CatchMode mode = CatchMode::Practice;
  double accuracy = 100;  // percent, not rounded
  int stars = 0;
  bool newBest = false;

  bool operator==(const CatchLevelResult&) const = default;
};

struct CatchChallengeResult {
  CatchStats stats;
  ChallengeSettings settings;
  Difficulty startDifficulty = Difficulty::Easy;
  Difficulty endDifficulty = Difficulty::Easy;
  double accuracy = 100;
  int stars = 0;
  qint64 elapsedMs = 0;    // playing time, pauses left out
  std::optional<int> wpm;  // none for a letters Challenge
  QList<PersonalBest> newBests;

  bool operator==(const CatchChallengeResult&) const = default;
};

using CatchResult = std::variant<CatchLevelResult, CatchChallengeResult>;

// The streaks that are celebrated: exactly 3, 5 and 10.
bool isCatchMilestone(int streak);

// Everything the play area and the head-up display show, apart from the clocks.
struct CatchState {
  RoundPhase phase = RoundPhase::Ready;
  std::optional<CatchSession> session;
  std::optional<CatchTarget> target;
  TargetState targetState = TargetState::Spawning;
  int cursor = 0;       // the next character of the target
  int targetIndex = 0;  // targets finished in this round, caught or missed
  CatchStats stats;
  std::optional<int> lives;              // none when the round has no lives
  std::optional<Difficulty> difficulty;  // a Challenge's current step; none for levels
  RabbitMood mood = RabbitMood::Idle;
  int fallDurationMs = 0;  // of the current target
  std::optional<CatchResult> result;
};

}  // namespace keystrel::games
