#pragma once

#include <optional>
#include <variant>

#include <QList>
#include <QString>
#include <QStringList>

#include "games/challenge_bests.h"
#include "games/challenge_settings.h"
#include "games/rocket_stages.h"

namespace keystrel::games {

// The delays of a flight, in milliseconds.
namespace RocketTimings {
inline constexpr qint64 kCountdownStepMs = 700;  // between 3, 2, 1 and "Launch!"
inline constexpr qint64 kLaunchMs = 600;         // from "Launch!" to playing
inline constexpr qint64 kAfterCatchMs = 520;     // from a completed target to the next
inline constexpr qint64 kCheckpointMs = 2200;    // a checkpoint pass on show
inline constexpr qint64 kArrivalMs = 1500;       // from the destination to the end
inline constexpr qint64 kAfterLastLifeMs = 700;
inline constexpr qint64 kPressFlashMs = 130;
inline constexpr qint64 kMilestoneMs = 1100;
}  // namespace RocketTimings

inline constexpr int kRocketLives = 3;
inline constexpr int kCountdownFrom = 3;

// Points and stars of a checkpoint passed.
namespace RocketBonus {
inline constexpr int kCheckpointScore = 30;
inline constexpr int kCheckpointStars = 3;
}  // namespace RocketBonus

// A stage flight: the stage, its pools as built at the launch, and the mode.
struct RocketStageSession {
  RocketStage stage;
  RocketMode mode = RocketMode::Relaxed;
  QStringList letters;
  QStringList words;

  bool operator==(const RocketStageSession&) const = default;
};

// A Challenge: its settings and the weak keys at its start, weakest first.
struct RocketChallengeSession {
  ChallengeSettings settings;
  QStringList weakKeys;

  bool operator==(const RocketChallengeSession&) const = default;
};

using RocketSession = std::variant<RocketStageSession, RocketChallengeSession>;

enum class FlightPhase { Ready, Countdown, Playing, Paused, Complete };

// Targets, checkpoint passes and pulses share one counter: ids only ever grow.
struct RocketTarget {
  int id = 0;
  QString text;

  bool operator==(const RocketTarget&) const = default;
};

// The engine's cues to the drawing.
enum class RocketPulseKind { Boost, Catch, Setback, Checkpoint, Arrival };

struct RocketPulse {
  int id = 0;
  RocketPulseKind kind = RocketPulseKind::Boost;

  bool operator==(const RocketPulse&) const = default;
};

struct RocketCheckpointPass {
  int id = 0;
  int index = 0;  // 0, 1 or 2
  QString name;
  bool final = false;  // the destination

  bool operator==(const RocketCheckpointPass&) const = default;
};

// The running counts of a flight.
struct RocketStats {
  int characters = 0;  // correct keystrokes
  int wrong = 0;
  int targets = 0;  // completed
  int words = 0;    // completed targets of more than one character
  int score = 0;
  int streak = 0;
  int bestStreak = 0;
  int stars = 0;  // collected: one per target, three per checkpoint
  int checkpoints = 0;

  bool operator==(const RocketStats&) const = default;
};

struct RocketStageResult {
  RocketStats stats;
  double accuracy = 100;  // percent, not rounded
  int rating = 0;         // 0 to 3
  double distanceKm = 0;
  qint64 elapsedMs = 0;  // playing time: no countdown, no pauses
  int stageId = 1;
  bool completed = false;  // reached the destination
  bool newBest = false;

  bool operator==(const RocketStageResult&) const = default;
};

struct RocketChallengeResult {
  RocketStats stats;
  double accuracy = 100;
  int rating = 0;
  double distanceKm = 0;
  qint64 elapsedMs = 0;
  ChallengeSettings settings;
  Difficulty startDifficulty = Difficulty::Easy;
  Difficulty endDifficulty = Difficulty::Easy;
  std::optional<int> wpm;  // none for a letters Challenge
  QList<PersonalBest> newBests;

  bool operator==(const RocketChallengeResult&) const = default;
};

using RocketResult = std::variant<RocketStageResult, RocketChallengeResult>;

// The streaks that are celebrated: exactly 3, 5, 10 and 20.
bool isRocketMilestone(int streak);
// "Nice!", "Great!", "On fire!", "Rocket speed!"; empty for any other streak.
QString rocketMilestoneText(int streak);

// characters × 0.05 + targets × 0.15, to one decimal (halves up, worked out exactly).
double rocketDistanceKm(int characters, int targets);

// Everything the play area and the head-up display show, apart from the playing time.
struct RocketState {
  FlightPhase phase = FlightPhase::Ready;
  std::optional<RocketSession> session;
  std::optional<int> countdown;  // 3, 2, 1, then 0 for "Launch!"; none otherwise
  std::optional<RocketTarget> target;
  int cursor = 0;  // the next character of the target
  RocketStats stats;
  std::optional<int> lives;                        // none when the flight has no lives
  std::optional<Difficulty> difficulty;            // a Challenge's current step; none for stages
  std::optional<RocketCheckpointPass> checkpoint;  // on show
  std::optional<RocketPulse> pulse;                // the latest
  std::optional<RocketResult> result;
};

}  // namespace keystrel::games
