/*
 * Flies whole rocket sessions on a manual clock: start, countdown, launch, typed targets, then a
 * result handed to a callback. The fixture collects the sounds, results and key statistics that
 * the engine reports, while tests read the rest from its state. Time passes only through
 * timers.advance, so typing takes none and each boundary can be checked to the millisecond. A
 * result arrives after a delay, by a time limit or through finish, so tests must advance or finish
 * before reading one.
 */
#include "games/rocket_engine.h"

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "scripted_random.h"
#include "support/manual_timers.h"

namespace keystrel::games {
namespace {

using namespace RocketTimings;

// Three countdown steps of 700 ms and a launch of 600 ms put the first target at 2700 ms, as the
// step table below shows.
constexpr qint64 kLaunchAtMs = 3 * kCountdownStepMs + kLaunchMs;

// The remaining settings keep their defaults. A duration of 0 makes the challenge endless, which
// gives it lives.
ChallengeSettings challengeOf(ChallengeType type, int seconds) {
  ChallengeSettings settings;
  settings.type = type;
  settings.durationSeconds = seconds;
  return settings;
}

// The draws of the scripted random are 0 unless a test scripts them: every pick takes the
// first text that is not the one before, so stage 1 alternates "f" and "j".
class RocketEngineTest : public ::testing::Test {
 protected:
  // The stage is dereferenced without a check, so the id must exist.
  void startStage(int id, RocketMode mode) {
    const RocketStage& stage = *rocketStageById(id);
    const RocketPools pools = rocketStagePools(stage, {}, keyboard::defaultLayout());
    engine.start(RocketStageSession{stage, mode, pools.letters, pools.words});
  }
  void startChallenge(const ChallengeSettings& settings) {
    engine.start(RocketChallengeSession{settings, {}});
  }
  // Advances by the full countdown from now, so call it directly after a start or restart.
  void launch() { timers.advance(kLaunchAtMs); }
  // The text is copied first because the last key removes the target from the state. Starting at
  // the cursor lets it finish a word that is already partly typed.
  void typeTarget() {
    const QString text = state().target->text;
    for (qsizetype i = state().cursor; i < text.size(); ++i)
      engine.handleKey(text.mid(i, 1));
  }
  // Completes the target on show, then waits for the next one.
  void completeAndWait() {
    typeTarget();
    timers.advance(kAfterCatchMs);
  }
  const RocketState& state() const { return engine.state(); }
  // Needs a non-empty list, and std::get throws if the last result belongs to the other kind of
  // session. Tests check the number of results before they call it.
  const RocketStageResult& stageResult() const {
    return std::get<RocketStageResult>(results.last());
  }
  const RocketChallengeResult& challengeResult() const {
    return std::get<RocketChallengeResult>(results.last());
  }

  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  testing::ScriptedRandom random;
  QList<GameSound> sounds;
  QList<RocketResult> results;
  course::KeyStatsMap recorded;
  // Declared last because it is built from the clock, timers and random source, and its callbacks
  // write to the lists above.
  RocketEngine engine{{clock, timers, random, {}},
                      {},
                      [this](GameSound sound) { sounds.append(sound); },
                      [this](const RocketResult& result, const course::KeyStatsMap& stats) {
                        results.append(result);
                        recorded = stats;
                      }};
};

// The steps hold absolute times, while advance takes a difference, hence the subtraction. The keys
// and pauses sent during the countdown must leave no trace: the launch still comes at 2700, the
// statistics are still empty and the flight time starts at 0.
TEST_F(RocketEngineTest, CountsDownThenLaunchesWithTheFirstTarget) {
  startStage(1, RocketMode::Relaxed);
  struct Step {
    qint64 at;
    std::optional<int> countdown;
    FlightPhase phase;
  };
  const QList<Step> steps{{0, 3, FlightPhase::Countdown},
                          {699, 3, FlightPhase::Countdown},
                          {700, 2, FlightPhase::Countdown},
                          {1400, 1, FlightPhase::Countdown},
                          {2100, 0, FlightPhase::Countdown},
                          {2699, 0, FlightPhase::Countdown},
                          {2700, std::nullopt, FlightPhase::Playing}};
  qint64 now = 0;
  for (const Step& step : steps) {
    timers.advance(step.at - now);
    now = step.at;
    EXPECT_EQ(state().countdown, step.countdown) << step.at;
    EXPECT_EQ(state().phase, step.phase) << step.at;
    EXPECT_EQ(state().target.has_value(), step.phase == FlightPhase::Playing) << step.at;
    if (step.phase == FlightPhase::Countdown) {  // keys and pausing do nothing yet
      engine.handleKey("f");
      engine.pause();
    }
  }
  EXPECT_EQ(state().target->text, "f");
  EXPECT_EQ(state().stats, RocketStats{});
  EXPECT_EQ(engine.elapsedMs(), 0);
  EXPECT_EQ(engine.currentHint()->code, "f");
}

TEST_F(RocketEngineTest, PerfectLaunchPadArrivesAtItsDestination) {
  startStage(1, RocketMode::Relaxed);
  EXPECT_FALSE(state().lives);
  launch();
  QList<RocketCheckpointPass> passes;
  int lastId = 0;
  for (int target = 1; target <= 10; ++target) {
    EXPECT_GT(state().target->id, lastId);
    lastId = state().target->id;
    typeTarget();
    // A checkpoint can stay in the state over several targets, so it is recorded only when its id
    // changes.
    if (state().checkpoint && (passes.isEmpty() || passes.last().id != state().checkpoint->id))
      passes.append(*state().checkpoint);
    // No wait after the tenth target: the arrival delay starts with its last key, and waiting
    // would use up part of the time measured below.
    if (target < 10) timers.advance(kAfterCatchMs);
  }
  ASSERT_EQ(passes.size(), 3);
  EXPECT_EQ(passes.at(0).name, "Lift-off");
  EXPECT_EQ(passes.at(2), (RocketCheckpointPass{passes.at(2).id, 2, "Above the Clouds", true}));
  EXPECT_EQ(state().pulse->kind, RocketPulseKind::Arrival);
  EXPECT_FALSE(state().target);
  EXPECT_EQ(sounds.last(), GameSound::LevelComplete);

  timers.advance(kArrivalMs - 1);
  EXPECT_TRUE(results.isEmpty());
  timers.advance(1);
  ASSERT_EQ(results.size(), 1);
  const RocketStageResult& result = stageResult();
  EXPECT_EQ(result.stats.score, 229);
  EXPECT_EQ(result.stats.stars, 19);
  EXPECT_EQ(result.stats.checkpoints, 3);
  EXPECT_EQ(result.stats.bestStreak, 10);
  EXPECT_EQ(result.distanceKm, 2.0);
  EXPECT_EQ(result.rating, 3);
  EXPECT_EQ(result.accuracy, 100);
  // Nine waits between ten targets plus the arrival; the countdown does not count.
  EXPECT_EQ(result.elapsedMs, 9 * kAfterCatchMs + kArrivalMs);
  EXPECT_TRUE(result.completed);
  EXPECT_TRUE(result.newBest);
  EXPECT_EQ(sounds.last(), GameSound::NewBest);
  EXPECT_EQ(state().phase, FlightPhase::Complete);
  EXPECT_FALSE(state().checkpoint);
  ASSERT_TRUE(recorded.find("f"));
  EXPECT_EQ(recorded.find("f")->correct, 5);
  EXPECT_EQ(recorded, engine.keyStats());
}

struct LivesCase {
  const char* name;
  QList<int> wrongKeysPerTarget;
  std::optional<int> livesLeft;  // none once the flight has ended
};

void PrintTo(const LivesCase& c, std::ostream* out) {
  *out << c.name;
}

// Uses WithParamInterface because the engine fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class RocketLivesTest : public RocketEngineTest, public ::testing::WithParamInterface<LivesCase> {};

// Three wrong keys on one target leave 2 of 3 lives, while one wrong key on each of three targets
// ends the flight. The third target can still be completed before the end arrives, so it counts in
// the statistics.
TEST_P(RocketLivesTest, ATargetCostsOneLifeHoweverManyWrongKeys) {
  startStage(1, RocketMode::Lives);
  EXPECT_EQ(state().lives, 3);
  launch();
  for (const int wrong : GetParam().wrongKeysPerTarget) {
    for (int key = 0; key < wrong; ++key)
      engine.handleKey("q");
    // Keys are still judged while the last life's end is on its way.
    completeAndWait();
  }
  // The delay began with the wrong key on the last target, and completeAndWait has already used
  // kAfterCatchMs of it.
  timers.advance(kAfterLastLifeMs - kAfterCatchMs);
  if (GetParam().livesLeft) {
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(state().lives, GetParam().livesLeft);
    return;
  }
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(state().lives, 0);
  EXPECT_FALSE(stageResult().completed);
  EXPECT_FALSE(stageResult().newBest);
  EXPECT_EQ(stageResult().stats.targets, 3);
  EXPECT_EQ(stageResult().stats.bestStreak, 1);  // each wrong key broke it on a single letter
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RocketLivesTest,
    ::testing::Values(LivesCase{"ThreeWrongKeysOnOneTarget", {3}, 2},
                      LivesCase{"OneWrongKeyOnEachOfThree", {1, 1, 1}, std::nullopt}));

// The first completed word sets the streak to 1. A wrong key inside a word leaves that streak
// alone, unlike one on a single letter, and the cursor stays after the first letter.
TEST_F(RocketEngineTest, AWrongKeyInAWordKeepsTheStreakAndTheCursor) {
  startStage(6, RocketMode::Relaxed);
  launch();
  completeAndWait();
  engine.handleKey(state().target->text.left(1));
  engine.handleKey("q");
  EXPECT_EQ(state().stats.streak, 1);
  EXPECT_EQ(state().cursor, 1);
  EXPECT_EQ(state().pulse->kind, RocketPulseKind::Setback);
  EXPECT_EQ(engine.pressedCode(), "q");
  EXPECT_EQ(engine.pressFeedback(), keyboard::PressFeedback::Wrong);
  EXPECT_EQ(sounds.last(), GameSound::Setback);
  timers.advance(kPressFlashMs);
  EXPECT_FALSE(engine.pressedCode());
}

TEST_F(RocketEngineTest, MixedMissionDrawsALetterBelowSixTenths) {
  random.script({0.59, 0, 0.6, 0});
  startStage(10, RocketMode::Relaxed);
  launch();
  EXPECT_EQ(state().target->text.size(), 1);
  completeAndWait();
  EXPECT_GT(state().target->text.size(), 1);
}

// The next target falls due during the pause, so resume shows it at once. The "j" typed while
// paused is not judged, and the 60 seconds are left out of the flight time.
TEST_F(RocketEngineTest, PausingAfterACompletionHoldsTheNextTarget) {
  startStage(1, RocketMode::Relaxed);
  launch();
  typeTarget();
  timers.advance(100);
  engine.pause();
  timers.advance(60000);
  EXPECT_FALSE(state().target);
  engine.handleKey("j");
  EXPECT_EQ(state().stats.wrong + state().stats.characters, 1);
  engine.resume();
  EXPECT_EQ(state().target->text, "j");
  EXPECT_EQ(engine.elapsedMs(), 100);
}

// 10 right of 40 is 25 percent, so target 10 steps down to Beginner. The next window starts fresh
// and is perfect, so target 20 steps back up to Easy, and target 25 falls inside an unfinished
// window.
TEST_F(RocketEngineTest, ChallengeDifficultyStepsOnlyOnEveryTenthTarget) {
  startChallenge(challengeOf(ChallengeType::Letters, 300));
  launch();
  for (int key = 0; key < 30; ++key)
    engine.handleKey("~");  // wrong keys alone never step
  EXPECT_EQ(state().difficulty, Difficulty::Easy);
  QList<Difficulty> afterTarget;
  for (int target = 1; target <= 25; ++target) {
    completeAndWait();
    afterTarget.append(*state().difficulty);
  }
  // The first window holds the 30 wrong keys: 10 of 40 right.
  for (int target = 1; target <= 25; ++target) {
    const Difficulty expected = target < 10   ? Difficulty::Easy
                                : target < 20 ? Difficulty::Beginner
                                              : Difficulty::Easy;
    EXPECT_EQ(afterTarget.at(target - 1), expected) << target;
  }
}

// The pause comes 59 seconds into the flight, with 1 second left. The limit counts flight time, so
// the 100 seconds of pause do not end it and the result comes exactly 1000 ms after resume. Speed
// is missing from the new bests because a letters session has none.
TEST_F(RocketEngineTest, TimedChallengePausedNearTheEndEndsAfterTheTimeLeft) {
  startChallenge(challengeOf(ChallengeType::Letters, 60));
  EXPECT_FALSE(state().lives);
  launch();
  completeAndWait();
  timers.advance(59000 - kAfterCatchMs);
  engine.pause();
  timers.advance(100000);
  engine.resume();
  timers.advance(999);
  EXPECT_TRUE(results.isEmpty());
  timers.advance(1);
  ASSERT_EQ(results.size(), 1);
  const RocketChallengeResult& result = challengeResult();
  EXPECT_EQ(result.elapsedMs, 60000);
  EXPECT_FALSE(result.wpm);
  EXPECT_EQ(result.stats.targets, 1);
  EXPECT_EQ(result.distanceKm, 0.2);
  EXPECT_EQ(result.newBests, QList<PersonalBest>({PersonalBest::Score, PersonalBest::Accuracy,
                                                  PersonalBest::Streak, PersonalBest::Targets}));
  EXPECT_EQ(sounds.last(), GameSound::NewBest);
}

struct FinishCase {
  const char* name;
  ChallengeType type;
  std::optional<int> wpm;
};

void PrintTo(const FinishCase& c, std::ostream* out) {
  *out << c.name;
}

class RocketFinishTest : public RocketEngineTest,
                         public ::testing::WithParamInterface<FinishCase> {};

// Finishing works while paused, and a second call adds no second result. With no keys typed,
// accuracy counts as perfect, which gives a rating of 3, but nothing was completed, so no best is
// claimed.
TEST_P(RocketFinishTest, FinishingAnEndlessChallengeAtOnce) {
  startChallenge(challengeOf(GetParam().type, 0));
  EXPECT_EQ(state().lives, 3);
  engine.finish();  // not during the countdown
  EXPECT_TRUE(results.isEmpty());
  launch();
  engine.pause();
  engine.finish();
  engine.finish();
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(challengeResult().wpm, GetParam().wpm);
  EXPECT_EQ(challengeResult().rating, 3);
  EXPECT_TRUE(challengeResult().newBests.isEmpty());
  EXPECT_EQ(sounds.last(), GameSound::LevelComplete);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RocketFinishTest,
    ::testing::Values(FinishCase{"LettersHaveNoSpeed", ChallengeType::Letters, std::nullopt},
                      FinishCase{"WordsWithoutKeysHaveSpeedZero", ChallengeType::Words, 0}));

// Lives and key statistics start again, but target ids keep rising, so an id from before the
// restart cannot be confused with a new target.
TEST_F(RocketEngineTest, RestartDropsTheFlightWithoutAResult) {
  startStage(1, RocketMode::Lives);
  launch();
  const int firstId = state().target->id;
  engine.handleKey("q");
  engine.restart();
  EXPECT_EQ(state().phase, FlightPhase::Countdown);
  EXPECT_EQ(state().lives, 3);
  EXPECT_TRUE(engine.keyStats().isEmpty());
  engine.finish();  // nothing for a stage
  launch();
  EXPECT_GT(state().target->id, firstId);
  EXPECT_TRUE(results.isEmpty());
}

}  // namespace
}  // namespace keystrel::games
