/*
 * Runs a typing flight as a state machine: countdown, playing, paused and complete, with its
 * delays scheduled through `m_cues`. A typed character enters at `handleKey`, is judged against
 * the target's next character, and leads either to `wrongKey` or, on the last character, to
 * `completeTarget`, which hands over to the stage's or the Challenge's own way of moving on. Both
 * ways schedule `nextTarget` or lead to `endFlight`, which works out the result and reports it.
 * The methods share `m_state`, whose session variant decides which rules apply. `start` has to run
 * before the others have any effect.
 */
#include "games/rocket_engine.h"

#include <algorithm>

#include "core/random_source.h"
#include "games/challenge_target.h"
#include "games/exact_rounding.h"
#include "games/game_judgement.h"
#include "games/game_scoring.h"
#include "input/normalise_character.h"
#include "keyboard/character_targets.h"

namespace keystrel::games {

using namespace RocketTimings;

namespace {

// The letters' share in a mixed stage: a draw of 0.59 picks from the letters, one of 0.6 from the
// words.
constexpr double kMixedLetterShare = 0.6;

}  // namespace

// `m_cues` is built from `m_services`, not from the moved-from parameter, so `m_services` must
// stay declared before it. The cues hold `changed` through `this`, which is why the engine cannot
// be copied.
RocketEngine::RocketEngine(Services services, Bests bests, PlayGameSound play,
                           OnComplete onComplete)
    : m_services(std::move(services))
    , m_bests(std::move(bests))
    , m_play(std::move(play))
    , m_onComplete(std::move(onComplete))
    , m_cues(m_services.clock, m_services.timers, kPressFlashMs, kMilestoneMs,
             [this] { changed(); }) {}

const RocketStageSession* RocketEngine::stageSession() const {
  return m_state.session ? std::get_if<RocketStageSession>(&*m_state.session) : nullptr;
}

const RocketChallengeSession* RocketEngine::challengeSession() const {
  return m_state.session ? std::get_if<RocketChallengeSession>(&*m_state.session) : nullptr;
}

GameCounts RocketEngine::counts() const {
  return {m_state.stats.characters, m_state.stats.wrong, 0};
}

// Clears the cues before the state, so that steps scheduled by the flight before cannot act on the
// new one. `m_lastId` is deliberately left alone: ids keep growing from flight to flight.
void RocketEngine::start(const RocketSession& session) {
  // `restart` passes a reference into `m_state.session`, which the assignment of a fresh
  // `RocketState` below destroys; without this copy the session would be read after its end.
  RocketSession kept = session;  // it may be the session of the flight being dropped
  m_cues.reset();
  m_checkpointTimer.reset();

  m_state = RocketState{};
  m_state.session = std::move(kept);
  m_window.reset({});
  m_previous.reset();
  m_recorder.reset();
  m_lifeLostOnTarget = false;

  if (const RocketStageSession* stage = stageSession()) {
    // Lives stay unset in a relaxed flight, and `wrongKey` takes that as nothing to lose, which
    // differs from 0 lives.
    if (stage->mode == RocketMode::Lives) m_state.lives = kRocketLives;
  } else if (const RocketChallengeSession* challenge = challengeSession()) {
    if (isEndless(challenge->settings)) m_state.lives = kRocketLives;
    m_state.difficulty = challenge->settings.difficulty;
  }
  m_state.phase = FlightPhase::Countdown;
  m_state.countdown = kCountdownFrom;
  // Counts from the same starting moment: 2 shows at 700 ms, 1 at 1400 ms and 0 at 2100 ms; the
  // launch follows 600 ms later, at 2700 ms.
  for (int shown = kCountdownFrom - 1; shown >= 0; --shown)
    m_cues.later((kCountdownFrom - shown) * kCountdownStepMs,
                 [this, shown] { m_state.countdown = shown; });
  m_cues.later(kCountdownFrom * kCountdownStepMs + kLaunchMs, [this] { launch(); });
  changed();
}

void RocketEngine::restart() {
  if (m_state.session) start(*m_state.session);
}

void RocketEngine::pause() {
  if (m_state.phase != FlightPhase::Playing) return;
  m_state.phase = FlightPhase::Paused;
  m_cues.pause();
  changed();
}

void RocketEngine::resume() {
  if (m_state.phase != FlightPhase::Paused) return;
  m_state.phase = FlightPhase::Playing;
  m_cues.resume();
  changed();
}

// Stops here for a stage flight, during the countdown and once complete, so a result is made only
// from a flight that got as far as playing.
void RocketEngine::finish() {
  if (!challengeSession()) return;
  if (m_state.phase != FlightPhase::Playing && m_state.phase != FlightPhase::Paused) return;
  endFlight();
  changed();
}

// The phase must be Playing before `nextTarget` is called, as that returns at once in any other
// phase.
void RocketEngine::launch() {
  m_state.phase = FlightPhase::Playing;
  m_state.countdown.reset();
  startPlayingClock();
  nextTarget();
}

// Runs from the launch and from the delay after a catch. By then the flight may have ended, hence
// the check of the phase. A new target gets a new id even if its text repeats, and may cost a life
// again.
void RocketEngine::nextTarget() {
  if (m_state.phase != FlightPhase::Playing) return;
  const std::optional<QString> text = nextText();
  if (!text) return;
  m_previous = *text;
  m_state.target = RocketTarget{nextId(), *text};
  m_state.cursor = 0;
  m_lifeLostOnTarget = false;
}

std::optional<QString> RocketEngine::nextText() {
  if (const RocketStageSession* stage = stageSession()) {
    const QStringList* candidates = &stage->letters;
    // The random number is drawn only for a mixed stage, as the test for words comes first and
    // cuts the condition short.
    if (stage->stage.kind == RocketStageKind::Words ||
        (stage->stage.kind == RocketStageKind::Mixed &&
         m_services.random.nextDouble() >= kMixedLetterShare))
      candidates = &stage->words;
    // An empty word pool falls back to the letters, and empty letters to "f" and "j", so a stage
    // flight has a candidate to pick from.
    if (candidates->isEmpty()) candidates = &stage->letters;
    static const QStringList kLastResort{QStringLiteral("f"), QStringLiteral("j")};
    if (candidates->isEmpty()) candidates = &kLastResort;
    return pickAvoidingPrevious(*candidates, m_previous, m_services.random);
  }
  const RocketChallengeSession* challenge = challengeSession();
  if (!challenge) return std::nullopt;
  // Uses the difficulty as adjusted during the flight; the one from the settings stands in only if
  // none is held.
  const ChallengeContext context{m_previous, challenge->weakKeys,
                                 m_state.difficulty.value_or(challenge->settings.difficulty),
                                 currentLayout(m_services)};
  const std::optional<ChallengeTarget> target =
      challengeTarget(challenge->settings, context, m_services.random);
  if (!target) return std::nullopt;
  return target->text;
}

void RocketEngine::handleKey(const QString& character) {
  if (m_state.phase != FlightPhase::Playing || !m_state.target) return;
  // A reference into the target, which `completeTarget` resets: it must not be read after that
  // call.
  const QString& text = m_state.target->text;
  if (m_state.cursor >= text.size()) return;

  const keyboard::KeyboardLayout& layout = currentLayout(m_services);
  const GameKeyJudgement judgement = judgeGameKey(text, m_state.cursor, character);
  // Records the character that was due together with the one typed, before the cursor moves on and
  // the due one changes.
  m_recorder.record(text.mid(m_state.cursor, 1), judgement.correct,
                    input::normaliseCharacter(character), layout);
  if (const auto key = keyboard::targetForCharacter(character, layout))
    m_cues.flashKey(key->code, judgement.correct);

  if (!judgement.correct) {
    wrongKey();
  } else {
    // The cursor moves on a right key alone, so after a wrong one the same character is still due.
    m_state.cursor = judgement.cursor;
    ++m_state.stats.characters;
    m_state.stats.score += GameScoring::kCharacter;
    if (judgement.complete) {
      completeTarget();
    } else {
      pulse(RocketPulseKind::Boost);
      play(GameSound::CorrectCharacter);
    }
  }
  changed();
}

void RocketEngine::wrongKey() {
  RocketStats& stats = m_state.stats;
  ++stats.wrong;
  // A slip breaks the streak on a single-character target; within a word the streak survives it.
  if (m_state.target->text.size() == 1) stats.streak = 0;
  play(GameSound::Setback);
  pulse(RocketPulseKind::Setback);
  // A target costs one life however many wrong keys it takes.
  if (!m_state.lives || *m_state.lives == 0 || m_lifeLostOnTarget) return;
  m_lifeLostOnTarget = true;
  m_state.lives = *m_state.lives - 1;
  // The flight stays in Playing for another 700 ms, so keys still count. The check for 0 lives
  // above keeps a further slip from going below zero or scheduling a second end.
  if (*m_state.lives == 0) m_cues.later(kAfterLastLifeMs, [this] { endFlight(); });
}

void RocketEngine::completeTarget() {
  RocketStats& stats = m_state.stats;
  // The length is taken now because the target is reset further down. The streak used for the
  // bonus and the milestone already includes this target.
  const qsizetype length = m_state.target->text.size();
  const int streak = stats.streak + 1;
  ++stats.targets;
  if (length > 1) ++stats.words;
  stats.score += targetBonus(streak, length);
  stats.streak = streak;
  stats.bestStreak = std::max(stats.bestStreak, streak);
  ++stats.stars;
  pulse(RocketPulseKind::Catch);
  if (isRocketMilestone(streak)) {
    m_cues.showMilestone(streak);
    play(GameSound::Streak);
  } else {
    play(GameSound::Correct);
  }
  // With no target, `handleKey` ignores keys until the next one appears.
  m_state.target.reset();
  if (const RocketStageSession* stage = stageSession()) {
    moveOnInStage(*stage);
  } else if (const RocketChallengeSession* challenge = challengeSession()) {
    moveOnInChallenge(*challenge);
  }
}

// The final checkpoint schedules the end in place of another target; any other lets the flight go
// on after the usual delay.
void RocketEngine::moveOnInStage(const RocketStageSession& stage) {
  const int reached = rocketCheckpointsReached(m_state.stats.targets, stage.stage.targets);
  if (reached > m_state.stats.checkpoints) {
    passCheckpoint(stage, reached);
    if (m_state.checkpoint->final) {
      m_cues.later(kArrivalMs, [this] { endFlight(); });
      return;
    }
  }
  m_cues.later(kAfterCatchMs, [this] { nextTarget(); });
}

void RocketEngine::passCheckpoint(const RocketStageSession& stage, int reached) {
  RocketStats& stats = m_state.stats;
  stats.score += RocketBonus::kCheckpointScore;
  stats.stars += RocketBonus::kCheckpointStars;
  ++stats.checkpoints;
  const int index = reached - 1;
  const bool final = reached == kRocketCheckpoints;
  m_state.checkpoint =
      RocketCheckpointPass{nextId(), index, stage.stage.checkpoints.value(index), final};
  // A timer still running from an earlier pass would otherwise clear this one too soon.
  if (m_checkpointTimer) m_cues.cancel(*m_checkpointTimer);
  m_checkpointTimer = m_cues.later(kCheckpointMs, [this] {
    m_checkpointTimer.reset();
    m_state.checkpoint.reset();
  });
  play(GameSound::LevelComplete);
  // Replaces the Catch pulse that `completeTarget` has just set, as the state holds only the
  // latest.
  pulse(final ? RocketPulseKind::Arrival : RocketPulseKind::Checkpoint);
}

void RocketEngine::moveOnInChallenge(const RocketChallengeSession& challenge) {
  if (m_state.difficulty) m_state.difficulty = m_window.countTarget(counts(), *m_state.difficulty);
  // Ends the flight here if the time ran out by this catch, instead of waiting for the clock's own
  // callback from `startPlayingClock`.
  if (const auto limit = timeLimitMs(challenge.settings); limit && elapsedMs() >= *limit) {
    endFlight();
    return;
  }
  m_cues.later(kAfterCatchMs, [this] { nextTarget(); });
}

// Reached from the last life, the arrival, the time limit and `finish`. The check of the phase
// lets the first one through and stops the rest, so `m_onComplete` runs once per flight.
void RocketEngine::endFlight() {
  if (!m_state.session || m_state.phase == FlightPhase::Complete) return;
  m_cues.end();
  m_checkpointTimer.reset();
  m_state.phase = FlightPhase::Complete;
  m_state.target.reset();
  m_state.countdown.reset();
  m_state.checkpoint.reset();

  const RocketStats& stats = m_state.stats;
  const double accuracy = gameAccuracy(stats.characters, stats.wrong);
  const int rating = gameStars(stats.characters, stats.wrong);
  const double distance = rocketDistanceKm(stats.characters, stats.targets);
  const qint64 elapsed = elapsedMs();
  bool anyBest = false;
  if (const RocketStageSession* stage = stageSession()) {
    const bool completed = stats.targets >= stage->stage.targets;
    // A flight that ended short of its targets cannot set a best, and equalling the old score is
    // not enough: 230 beats 229, 229 does not.
    const bool newBest = completed && stats.score > 0 && stats.score > m_bests.stage;
    anyBest = newBest;
    m_state.result = RocketStageResult{stats,   accuracy,        rating,    distance,
                                       elapsed, stage->stage.id, completed, newBest};
  } else {
    // Never null here: a session is present, and the variant's only other alternative was ruled
    // out above.
    const RocketChallengeSession& challenge = *challengeSession();
    std::optional<int> wpm;
    if (challenge.settings.type != ChallengeType::Letters)
      wpm = gameWordsPerMinute(stats.characters, elapsed);
    QList<PersonalBest> newBests = newChallengeBests(
        {stats.score, accuracy, stats.bestStreak, stats.targets, wpm}, m_bests.challenge);
    anyBest = !newBests.isEmpty();
    m_state.result =
        RocketChallengeResult{stats,
                              accuracy,
                              rating,
                              distance,
                              elapsed,
                              challenge.settings,
                              challenge.settings.difficulty,
                              m_state.difficulty.value_or(challenge.settings.difficulty),
                              wpm,
                              std::move(newBests)};
  }
  play(anyBest ? GameSound::NewBest : GameSound::LevelComplete);
  // Called after the result is stored and compared, so new bests handed over from here do not
  // alter this result.
  if (m_onComplete) m_onComplete(*m_state.result, m_recorder.snapshot());
}

std::optional<keyboard::KeyTarget> RocketEngine::currentHint() const {
  if (!m_state.target || m_state.cursor >= m_state.target->text.size()) return std::nullopt;
  return keyboard::targetForCharacter(m_state.target->text.mid(m_state.cursor, 1),
                                      currentLayout(m_services));
}

void RocketEngine::startPlayingClock() {
  const auto* challenge = challengeSession();
  m_cues.startClock(challenge ? timeLimitMs(challenge->settings) : std::nullopt,
                    [this] { endFlight(); });
}

void RocketEngine::pulse(RocketPulseKind kind) {
  // A fresh id tells two pulses of the same kind apart, such as two boosts in a row.
  m_state.pulse = RocketPulse{nextId(), kind};
}

void RocketEngine::play(GameSound sound) {
  if (m_play) m_play(sound);
}

void RocketEngine::changed() {
  if (m_onChanged) m_onChanged();
}

}  // namespace keystrel::games
