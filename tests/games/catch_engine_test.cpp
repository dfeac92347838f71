/*
 * Runs the catch game's engine without a window, on a clock and timers that move only when a test
 * moves them and a random source with fixed draws, so targets and moments can be predicted
 * exactly. A round waits, lets a target spawn, then fall, and ends it as caught or missed before
 * the next one comes. The fixture's callbacks collect sounds, results and key stats, and the tests
 * compare these with the engine's state. Many tests stop one millisecond short of a deadline, then
 * step over it, so the order of the play calls matters.
 */
#include "games/catch_engine.h"

#include <functional>

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"
#include "scripted_random.h"
#include "support/manual_timers.h"

namespace keystrel::games {
namespace {

constexpr qint64 kFrameMs = 16;

// Zero seconds stands for an endless challenge, which has lives in place of a time limit.
ChallengeSettings challengeOf(ChallengeType type, int seconds) {
  ChallengeSettings settings;
  settings.type = type;
  settings.durationSeconds = seconds;
  return settings;
}

// The draws of the scripted random are all 0: every pick takes the first text that is not
// the one before, every lane is the leftmost.
class CatchEngineTest : public ::testing::Test {
 protected:
  // The id must exist, as the lookup is dereferenced unchecked. Level 1 draws from f and j, so
  // with the fixed random its targets alternate: f, j, f, j.
  void startLevel(int id, CatchMode mode) {
    const CatchLevel& level = *catchLevelById(id);
    engine.start(
        CatchLevelSession{level, catchLevelPool(level, {}, keyboard::defaultLayout()).texts, mode});
  }
  void startChallenge(const ChallengeSettings& settings) {
    engine.start(CatchChallengeSession{settings, {}});
  }

  // Moves time in display frames, as the play area does.
  void play(qint64 ms) {
    // The last step is cut short so that exactly the requested time passes: 100 ms is six frames
    // of 16 and one of 4. Time moves before the tick, so the engine sees the new time. Zero or
    // less does nothing.
    while (ms > 0) {
      const qint64 step = std::min(kFrameMs, ms);
      timers.advance(step);
      engine.tick();
      ms -= step;
    }
  }
  // Steps by single milliseconds, so it stops within one of the event. It gives up silently after
  // 100000 steps, or 100 seconds of game time, so the caller must check that the condition came
  // true.
  void playUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 100000 && !done(); ++frame)
      play(1);
  }
  void typeTarget() {
    // Needs a target on show. It starts at the cursor, so a word already begun is completed rather
    // than typed again.
    const QString text = state().target->text;
    for (qsizetype i = state().cursor; i < text.size(); ++i)
      engine.handleKey(text.mid(i, 1));
  }
  // Catches the target on show, then waits for the next one.
  void catchAndWait() {
    typeTarget();
    play(CatchTimings::kAfterCatchMs);
  }
  const CatchState& state() const { return engine.state(); }
  // Needs a result in the list, and of this kind: std::get throws for the other one. Tests that
  // use it check the size of the list first.
  const CatchLevelResult& levelResult() const { return std::get<CatchLevelResult>(results.last()); }
  const CatchChallengeResult& challengeResult() const {
    return std::get<CatchChallengeResult>(results.last());
  }

  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  testing::ScriptedRandom random;
  QList<GameSound> sounds;
  QList<CatchResult> results;
  course::KeyStatsMap recorded;
  // Declared last because it is built on the clock, timers and random above and its callbacks
  // write to the lists. It is therefore also destroyed first.
  CatchEngine engine{{clock, timers, random, {}},
                     {},
                     [this](GameSound sound) { sounds.append(sound); },
                     [this](const CatchResult& result, const course::KeyStatsMap& stats) {
                       results.append(result);
                       recorded = stats;
                     }};
};

struct WrongKeyCase {
  const char* name;
  int levelId;
  int streakAfter;
  QString expectedKey;  // of the second target's first character
};

// GoogleTest finds this by its name and argument type, so it must share the namespace of the
// struct. Failures then show the case's name instead of raw bytes. The other case structs do the
// same.
void PrintTo(const WrongKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchWrongKeyTest : public CatchEngineTest,
                          public ::testing::WithParamInterface<WrongKeyCase> {};

TEST_P(CatchWrongKeyTest, KeepsTheCursorAndTheStreakOnlyInAWord) {
  startLevel(GetParam().levelId, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  // Catching one target first gives a streak of 1, so the test can tell a kept streak from a reset
  // one.
  catchAndWait();
  ASSERT_EQ(state().stats.streak, 1);
  engine.handleKey("q");
  EXPECT_EQ(state().stats.wrong, 1);
  EXPECT_EQ(state().stats.streak, GetParam().streakAfter);
  EXPECT_EQ(state().cursor, 0);
  EXPECT_EQ(state().targetState, TargetState::Spawning);  // still on its way down
  EXPECT_EQ(engine.pressedCode(), QString("q"));
  EXPECT_EQ(engine.pressFeedback(), keyboard::PressFeedback::Wrong);
  EXPECT_EQ(sounds.last(), GameSound::Wrong);
  EXPECT_EQ(state().mood, RabbitMood::Miss);
  // Filed under the key the target needed, with the key pressed instead.
  const course::KeyStats* stats = engine.keyStats().find(GetParam().expectedKey);
  ASSERT_TRUE(stats);
  // Zero holds because the first target did not contain the expected key: level 1 began with f and
  // now wants j, level 9 began with "cat" and now wants d.
  EXPECT_EQ(stats->correct, 0);
  ASSERT_TRUE(stats->mistakes.find("q"));
  EXPECT_EQ(*stats->mistakes.find("q"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CatchWrongKeyTest,
                         ::testing::Values(WrongKeyCase{"Letter", 1, 0, "j"},
                                           WrongKeyCase{"Word", 9, 1, "d"}));

TEST_F(CatchEngineTest, RelaxedRoundWhereEverythingLandsStillEnds) {
  startLevel(1, CatchMode::Practice);
  EXPECT_FALSE(state().lives);
  // Eight targets, each with its spawn, a fall of 5250 ms and the pause after a miss. The extra
  // second covers the wait before the first target.
  play(8 * (CatchTimings::kSpawnMs + 5250 + CatchTimings::kAfterMissMs) + 1000);

  ASSERT_EQ(results.size(), 1);
  const CatchLevelResult& result = levelResult();
  EXPECT_EQ(result.stats.missed, 8);
  EXPECT_EQ(result.stats.caught, 0);
  EXPECT_EQ(result.accuracy, 0);
  EXPECT_EQ(result.stars, 0);
  EXPECT_FALSE(result.newBest);
  EXPECT_EQ(state().phase, RoundPhase::Complete);
  // One past the last index, 7, as the round has run through its targets and none is on show.
  EXPECT_EQ(state().targetIndex, 8);
  EXPECT_FALSE(state().target);
  EXPECT_EQ(state().mood, RabbitMood::Happy);
  EXPECT_EQ(sounds.last(), GameSound::LevelComplete);
  // Each landing counts as a miss of the key the target needed, handed over once.
  ASSERT_TRUE(recorded.find("f") && recorded.find("j"));
  // Eight targets alternating between f and j give four landings each.
  EXPECT_EQ(recorded.find("f")->attempts, 4);
  EXPECT_EQ(recorded.find("f")->correct, 0);
  EXPECT_EQ(recorded, engine.keyStats());
}

TEST_F(CatchEngineTest, TheThirdLandingEndsTheRoundLater) {
  startLevel(3, CatchMode::Challenge);
  EXPECT_EQ(state().lives, 3);
  // Single-millisecond steps are needed here, because the end of the round is then measured to the
  // millisecond from this landing.
  playUntil([this] { return state().stats.missed == 3; });
  EXPECT_EQ(state().lives, 0);
  // Losing the last life does not end the round at once: it stays in play for the usual pause
  // after a miss.
  EXPECT_EQ(state().phase, RoundPhase::Playing);
  play(CatchTimings::kAfterMissMs - 1);
  EXPECT_TRUE(results.isEmpty());
  play(1);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(levelResult().stats.missed, 3);
  EXPECT_EQ(levelResult().stats.caught, 0);
  // The index counts from zero and still points at the third target, since no fourth one was
  // brought on.
  EXPECT_EQ(state().targetIndex, 2);  // of the level's 12
}

TEST_F(CatchEngineTest, CatchingWhileSpawningNeverStartsTheFall) {
  startLevel(1, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  ASSERT_EQ(state().targetState, TargetState::Spawning);
  typeTarget();
  EXPECT_EQ(state().targetState, TargetState::Caught);
  EXPECT_EQ(sounds.last(), GameSound::Correct);
  // Enough time for the spawn to have ended. Had the catch not cancelled that step, the caught
  // target would begin to fall now.
  play(CatchTimings::kSpawnMs);
  EXPECT_EQ(state().targetState, TargetState::Caught);
  EXPECT_EQ(engine.fallProgress(), 0);
  // The rest of the wait after the catch. It relies on the spawn time being the shorter of the
  // two.
  play(CatchTimings::kAfterCatchMs - CatchTimings::kSpawnMs);
  EXPECT_EQ(state().target->id, 2);
  EXPECT_EQ(state().targetState, TargetState::Spawning);
}

TEST_F(CatchEngineTest, PausingJustAfterACatchHoldsTheNextTarget) {
  startLevel(1, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  typeTarget();
  play(100);
  engine.pause();
  play(60000);
  EXPECT_EQ(state().target->id, 1);
  engine.handleKey("j");  // ignored while paused: nothing counted, nothing lit
  EXPECT_EQ(engine.pressedCode(), QString("f"));  // its clear is held with the rest
  // Only the f that made the catch is counted. The j typed during the pause adds neither a mistake
  // nor a character.
  EXPECT_EQ(state().stats.wrong + state().stats.characters, 1);
  engine.resume();
  // Resuming brings the next target at once and does not serve the rest of the interrupted wait.
  EXPECT_EQ(state().target->id, 2);
  EXPECT_EQ(state().targetIndex, 1);
  EXPECT_EQ(state().mood, RabbitMood::Curious);
  // The minute spent paused is left out of the elapsed time.
  EXPECT_EQ(engine.elapsedMs(), CatchTimings::kFirstTargetMs + 100);
}

TEST_F(CatchEngineTest, TheFallStopsWhilePaused) {
  startLevel(1, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs + CatchTimings::kSpawnMs + 5000);
  ASSERT_EQ(state().targetState, TargetState::Falling);
  const double progress = engine.fallProgress();
  engine.pause();
  play(30000);
  EXPECT_EQ(state().targetState, TargetState::Falling);
  engine.resume();
  // Exact equality of the two doubles is intended: the fall must resume from the same elapsed
  // time. With 5000 of 5250 ms gone, 250 remain, so it lands on the 250th millisecond and not on
  // the 249th.
  EXPECT_EQ(engine.fallProgress(), progress);
  play(249);
  EXPECT_EQ(state().targetState, TargetState::Falling);
  play(1);
  EXPECT_EQ(state().targetState, TargetState::Missed);
}

TEST_F(CatchEngineTest, TimedChallengePausedAt50sEndsAfterTenMoreSeconds) {
  startChallenge(challengeOf(ChallengeType::Letters, 60));
  play(50000);
  engine.pause();
  // Far longer than the ten seconds left, so a round that counted paused time would be over on
  // resuming. Nobody types, but a timed round has no lives, so landings cannot end it early.
  play(100000);
  engine.resume();
  play(9999);
  EXPECT_TRUE(results.isEmpty());
  play(1);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(challengeResult().elapsedMs, 60000);
  EXPECT_FALSE(challengeResult().wpm);
}

struct FinishCase {
  const char* name;
  ChallengeType type;
  // No value means the challenge reports no speed at all, while 0 is a speed worked out from no
  // keys.
  std::optional<int> wpm;
};

void PrintTo(const FinishCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchFinishTest : public CatchEngineTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(CatchFinishTest, FinishingAtOnceGivesAFullButBestlessResult) {
  startChallenge(challengeOf(GetParam().type, 0));
  engine.finish();
  // The second call must be ignored, or the result would be handed over twice.
  engine.finish();
  ASSERT_EQ(results.size(), 1);
  const CatchChallengeResult& result = challengeResult();
  // With no keys pressed there is nothing to divide by, and the accuracy counts as full. An empty
  // round still sets no new best.
  EXPECT_EQ(result.accuracy, 100);
  EXPECT_EQ(result.stars, 3);
  EXPECT_TRUE(result.newBests.isEmpty());
  EXPECT_EQ(result.wpm, GetParam().wpm);
  EXPECT_EQ(state().mood, RabbitMood::Celebrate);
  EXPECT_EQ(sounds.last(), GameSound::LevelComplete);
  EXPECT_TRUE(recorded.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchFinishTest,
    ::testing::Values(FinishCase{"LettersHaveNoSpeed", ChallengeType::Letters, std::nullopt},
                      FinishCase{"WordsWithoutKeysHaveSpeedZero", ChallengeType::Words, 0}));

TEST_F(CatchEngineTest, FinishDoesNothingForALevel) {
  startLevel(1, CatchMode::Practice);
  engine.finish();
  EXPECT_EQ(state().phase, RoundPhase::Playing);
  EXPECT_TRUE(results.isEmpty());
}

TEST_F(CatchEngineTest, DifficultyStepsOnlyOnEveryTenthTarget) {
  // Long enough that time does not run out during the 25 catches.
  startChallenge(challengeOf(ChallengeType::Letters, 300));
  play(CatchTimings::kFirstTargetMs);
  QList<Difficulty> afterTarget;
  for (int target = 1; target <= 25; ++target) {
    catchAndWait();
    // Read after the wait, so this is the difficulty with the following target on show. The tenth
    // entry is the first Medium one, the twentieth the first Hard one.
    afterTarget.append(*state().difficulty);
  }
  for (int target = 1; target <= 25; ++target) {
    const Difficulty expected = target < 10   ? Difficulty::Easy
                                : target < 20 ? Difficulty::Medium
                                              : Difficulty::Hard;
    EXPECT_EQ(afterTarget.at(target - 1), expected) << target;
  }
  // A harder step falls faster from the next target on.
  EXPECT_EQ(state().fallDurationMs, challengeFallMs(Difficulty::Hard, 1));
}

TEST_F(CatchEngineTest, StreakTenCelebratesAndElevenDoesNot) {
  // The level needs at least eleven targets. Level 1, with eight, would end before the streak
  // reached ten.
  startLevel(6, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  for (int target = 1; target < 10; ++target)
    catchAndWait();
  // Typed without the wait, so that sound, mood and milestone are read at the moment of the tenth
  // catch.
  typeTarget();
  EXPECT_EQ(state().stats.streak, 10);
  EXPECT_EQ(sounds.last(), GameSound::Streak);
  EXPECT_EQ(state().mood, RabbitMood::Celebrate);
  EXPECT_EQ(engine.milestone(), 10);
  play(CatchTimings::kAfterCatchMs);
  typeTarget();
  EXPECT_EQ(state().stats.streak, 11);
  EXPECT_EQ(sounds.last(), GameSound::Correct);
  EXPECT_EQ(state().mood, RabbitMood::Catch);
}

TEST_F(CatchEngineTest, WithLivesEachCatchShortensTheFall) {
  startLevel(1, CatchMode::Challenge);
  play(CatchTimings::kFirstTargetMs);
  EXPECT_EQ(state().fallDurationMs, 3750);
  for (int target = 1; target <= 5; ++target)
    catchAndWait();
  // The sixth target falls in 85% of the first one's time: 3750 × 0.85 = 3187.5.
  EXPECT_EQ(state().fallDurationMs, 3188);  // 3187.5 rounds up
}

struct LivesCase {
  const char* name;
  // A function taking the engine, because the cases are created before any fixture, and so any
  // engine, exists.
  std::function<void(CatchEngine&)> start;
  std::optional<int> lives;
};

void PrintTo(const LivesCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchLivesTest : public CatchEngineTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(CatchLivesTest, OnlyWithLivesOrEndless) {
  GetParam().start(engine);
  EXPECT_EQ(state().lives, GetParam().lives);
}

CatchLevelSession levelOne(CatchMode mode) {
  // The texts are given by hand, so no word pool has to be built outside the fixture.
  return {*catchLevelById(1), {"f", "j"}, mode};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchLivesTest,
    ::testing::Values(
        LivesCase{"Relaxed", [](CatchEngine& e) { e.start(levelOne(CatchMode::Practice)); },
                  std::nullopt},
        LivesCase{"WithLives", [](CatchEngine& e) { e.start(levelOne(CatchMode::Challenge)); }, 3},
        LivesCase{"Timed",
                  [](CatchEngine& e) {
                    e.start(CatchChallengeSession{challengeOf(ChallengeType::Letters, 60), {}});
                  },
                  std::nullopt},
        LivesCase{"Endless",
                  [](CatchEngine& e) {
                    e.start(CatchChallengeSession{challengeOf(ChallengeType::Letters, 0), {}});
                  },
                  3}));

// A target falling when the round restarts must not land in the new one.
TEST_F(CatchEngineTest, StartDropsTheFallingTarget) {
  startLevel(1, CatchMode::Challenge);
  // Level 1 with lives falls for 3750 ms, so the old target is 150 ms from landing. The 1000 ms
  // played after the restart would include that landing if it were still pending.
  play(CatchTimings::kFirstTargetMs + CatchTimings::kSpawnMs + 3600);
  ASSERT_EQ(state().targetState, TargetState::Falling);
  engine.restart();
  EXPECT_FALSE(state().target);
  play(1000);
  EXPECT_EQ(state().stats.missed, 0);
  EXPECT_EQ(state().lives, 3);
  // Ids run on across a restart. The first target of the new round gets 2, which tells it apart
  // from the dropped one.
  EXPECT_EQ(state().target->id, 2);
}

TEST_F(CatchEngineTest, ANewTargetCancelsTheReturnToIdle) {
  startLevel(1, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  typeTarget();
  play(CatchTimings::kCatchMoodMs);
  EXPECT_EQ(state().mood, RabbitMood::Happy);
  play(CatchTimings::kAfterCatchMs - CatchTimings::kCatchMoodMs);
  EXPECT_EQ(state().mood, RabbitMood::Curious);
  // The return to idle was due 680 ms after the catch. That moment has now passed, and the new
  // target's mood must still stand.
  play(CatchTimings::kHappyMoodMs);  // past the 680 ms return to idle
  EXPECT_EQ(state().mood, RabbitMood::Curious);
}

TEST_F(CatchEngineTest, ACatchCancelsTheFlinchOfAWrongKey) {
  startLevel(9, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  engine.handleKey("q");
  typeTarget();
  // Just past the moment when the flinch would have ended and put its own mood over that of the
  // catch.
  play(CatchTimings::kFlinchMoodMs + 10);
  EXPECT_EQ(state().mood, RabbitMood::Happy);
}

struct FlashCase {
  const char* name;
  std::function<void(CatchEngine&)> leave;
};

void PrintTo(const FlashCase& c, std::ostream* out) {
  *out << c.name;
}

class CatchFlashTest : public CatchEngineTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(CatchFlashTest, StartingOrEndingPutsTheKeyOut) {
  startChallenge(challengeOf(ChallengeType::Letters, 0));
  play(CatchTimings::kFirstTargetMs);
  engine.handleKey("a");
  ASSERT_EQ(engine.pressedCode(), QString("a"));
  GetParam().leave(engine);
  // Checked with no time played in between, so the light must be put out by the call itself and
  // not by its timer.
  EXPECT_FALSE(engine.pressedCode());
  EXPECT_FALSE(engine.pressFeedback());
  EXPECT_FALSE(engine.milestone());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatchFlashTest,
    ::testing::Values(FlashCase{"Restart", [](CatchEngine& e) { e.restart(); }},
                      FlashCase{"Finish", [](CatchEngine& e) { e.finish(); }}));

TEST_F(CatchEngineTest, TheFlashGoesOutAfterEachPress) {
  startLevel(1, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  engine.handleKey("q");
  play(CatchTimings::kPressFlashMs - 1);
  EXPECT_EQ(engine.pressedCode(), QString("q"));
  play(1);
  EXPECT_FALSE(engine.pressedCode());
}

TEST_F(CatchEngineTest, EachMilestoneKeepsItsOwnTime) {
  startLevel(6, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  for (int target = 1; target <= 4; ++target)
    catchAndWait();
  // Four waits lie behind this catch, two of them since the third catch: 2 × 420 = 840 ms.
  typeTarget();  // streak 5, 840 ms after streak 3
  EXPECT_EQ(engine.milestone(), 5);
  play(60);  // the moment streak 3 would have been put out
  EXPECT_EQ(engine.milestone(), 5);
  // Brings the time since streak 5 to one millisecond less than the full display time, so the next
  // step is the one that must put it out.
  play(CatchTimings::kMilestoneMs - 60 - 1);
  EXPECT_EQ(engine.milestone(), 5);
  play(1);
  EXPECT_FALSE(engine.milestone());
}

TEST_F(CatchEngineTest, AComboOfRightKeysScoresAWord) {
  startLevel(9, CatchMode::Practice);
  play(CatchTimings::kFirstTargetMs);
  ASSERT_EQ(state().target->text, "cat");
  EXPECT_EQ(engine.currentHint()->code, "c");
  engine.handleKey("c");
  EXPECT_EQ(sounds.last(), GameSound::CorrectCharacter);
  EXPECT_EQ(engine.currentHint()->code, "a");
  // The cursor is already past c, so this types only a and t.
  typeTarget();
  // Ten points for each of the three characters and 20 for the finished word, 50 in all.
  EXPECT_EQ(state().stats.score, 3 * 10 + 20);
  EXPECT_EQ(state().stats.wordsCaught, 1);
  EXPECT_FALSE(engine.currentHint());
}

}  // namespace
}  // namespace keystrel::games
