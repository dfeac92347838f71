/*
 * Runs one round of a falling-target game, from start through spawn, fall and catch or miss to the
 * result. Each target moves from Spawning to Falling and ends as Caught or Missed; advance then
 * either ends the round or spawns the next. Keys arrive through handleKey and the ground through
 * tick, while delayed steps are scheduled on m_cues. Every entry point checks the phase and the
 * target's state first, so late timers and stray keys change nothing.
 */
#include "games/catch_engine.h"

#include <algorithm>

#include "core/random_source.h"
#include "games/catch_fall.h"
#include "games/challenge_target.h"
#include "games/exact_rounding.h"
#include "games/game_judgement.h"
#include "games/game_scoring.h"
#include "input/normalise_character.h"
#include "keyboard/character_targets.h"

namespace keystrel::games {

using namespace CatchTimings;

// m_cues and m_fall read the clock from the member m_services, as the parameter has been moved
// from. So m_services must stay declared before both.
CatchEngine::CatchEngine(Services services, Bests bests, PlayGameSound play, OnComplete onComplete)
    : m_services(std::move(services))
    , m_bests(std::move(bests))
    , m_play(std::move(play))
    , m_onComplete(std::move(onComplete))
    , m_cues(m_services.clock, m_services.timers, kPressFlashMs, kMilestoneMs,
             [this] { changed(); })
    , m_fall(m_services.clock) {}

const keyboard::KeyboardLayout& CatchEngine::layout() const {
  return currentLayout(m_services);
}

const CatchLevelSession* CatchEngine::levelSession() const {
  return m_state.session ? std::get_if<CatchLevelSession>(&*m_state.session) : nullptr;
}

const CatchChallengeSession* CatchEngine::challengeSession() const {
  return m_state.session ? std::get_if<CatchChallengeSession>(&*m_state.session) : nullptr;
}

GameCounts CatchEngine::counts() const {
  return {m_state.stats.characters, m_state.stats.wrong, m_state.stats.missed};
}

// Resets all that belongs to a round and then sets up the new one. The target counter is left
// running, so an id is not used again in a later round.
void CatchEngine::start(const CatchSession& session) {
  CatchSession kept = session;  // it may be the session of the round being dropped
  m_cues.reset();
  m_moodTimers.clear();

  m_state = CatchState{};
  m_state.session = std::move(kept);
  m_window.reset({});
  m_previous.reset();
  m_recorder.reset();
  m_fall.reset();

  if (const CatchLevelSession* level = levelSession()) {
    // Lives exist only in a level's challenge mode and in endless challenges. Elsewhere they stay
    // empty and a miss costs none.
    if (level->mode == CatchMode::Challenge) m_state.lives = kCatchLives;
  } else if (const CatchChallengeSession* challenge = challengeSession()) {
    if (isEndless(challenge->settings)) m_state.lives = kCatchLives;
    m_state.difficulty = challenge->settings.difficulty;
  }
  m_state.phase = RoundPhase::Playing;
  startPlayingClock();
  m_cues.later(kFirstTargetMs, [this] { spawn(); });
  changed();
}

void CatchEngine::restart() {
  if (m_state.session) start(*m_state.session);
}

void CatchEngine::pause() {
  if (m_state.phase != RoundPhase::Playing) return;
  m_state.phase = RoundPhase::Paused;
  m_fall.stop();
  m_cues.pause();
  changed();
}

void CatchEngine::resume() {
  if (m_state.phase != RoundPhase::Paused) return;
  m_state.phase = RoundPhase::Playing;
  // Only a falling target needs its fall restarted. One still spawning is started by its own
  // delayed step.
  if (m_state.target && m_state.targetState == TargetState::Falling) m_fall.start();
  m_cues.resume();
  changed();
}

void CatchEngine::finish() {
  // A level cannot be finished early; it runs until its targets or lives are used up.
  if (!challengeSession()) return;
  if (m_state.phase != RoundPhase::Playing && m_state.phase != RoundPhase::Paused) return;
  endRound();
  changed();
}

void CatchEngine::handleKey(const QString& character) {
  if (m_state.phase != RoundPhase::Playing || !m_state.target) return;
  // Keys count even while the target is still spawning, before it begins to fall.
  if (m_state.targetState != TargetState::Spawning && m_state.targetState != TargetState::Falling)
    return;
  const QString& text = m_state.target->text;
  if (m_state.cursor >= text.size()) return;

  const keyboard::KeyboardLayout& current = layout();
  const GameKeyJudgement judgement = judgeGameKey(text, m_state.cursor, character);
  // Recorded before the cursor moves, so the expected character is the one the learner was facing.
  m_recorder.record(text.mid(m_state.cursor, 1), judgement.correct,
                    input::normaliseCharacter(character), current);
  if (const auto key = keyboard::targetForCharacter(character, current))
    m_cues.flashKey(key->code, judgement.correct);

  CatchStats& stats = m_state.stats;
  if (!judgement.correct) {
    ++stats.wrong;
    // A slip inside a word keeps the streak, while a wrong key on a single letter ends it. The
    // cursor stays put in both cases, so the same character is expected again.
    if (text.size() == 1) stats.streak = 0;
    play(GameSound::Wrong);
    setMood(RabbitMood::Miss, {{kFlinchMoodMs, RabbitMood::Curious}});
  } else {
    m_state.cursor = judgement.cursor;
    ++stats.characters;
    stats.score += GameScoring::kCharacter;
    // The last character earns its own points first and then the target bonus: "ask" gives three
    // times kCharacter plus the bonus.
    if (judgement.complete) {
      catchTarget();
    } else {
      play(GameSound::CorrectCharacter);
    }
  }
  changed();
}

// Called by handleKey once the last character is right. The target stays in the state as Caught
// until the next spawn, and leaving Spawning or Falling is what blocks further keys and a later
// miss.
void CatchEngine::catchTarget() {
  m_state.targetState = TargetState::Caught;
  m_fall.stop();
  CatchStats& stats = m_state.stats;
  const qsizetype length = m_state.target->text.size();
  const int streak = stats.streak + 1;
  ++stats.caught;
  if (length > 1) ++stats.wordsCaught;
  stats.score += targetBonus(streak, length);
  stats.streak = streak;
  stats.bestStreak = std::max(stats.bestStreak, streak);
  if (isCatchMilestone(streak)) {
    m_cues.showMilestone(streak);
    play(GameSound::Streak);
  } else {
    play(GameSound::Correct);
  }
  // Both delays count from now, so the second is the sum of the two stages.
  setMood(streak == 10 ? RabbitMood::Celebrate : RabbitMood::Catch,
          {{kCatchMoodMs, RabbitMood::Happy}, {kCatchMoodMs + kHappyMoodMs, RabbitMood::Idle}});
  m_cues.later(kAfterCatchMs, [this] { advance(); });
}

void CatchEngine::handleGround() {
  if (m_state.phase != RoundPhase::Playing || !m_state.target ||
      m_state.targetState != TargetState::Falling)
    return;
  m_state.targetState = TargetState::Missed;
  m_fall.stop();
  // A miss is charged to the character at the cursor, with no typed character: "ask" missed after
  // "a" counts against "s".
  m_recorder.record(m_state.target->text.mid(m_state.cursor, 1), false, std::nullopt, layout());
  ++m_state.stats.missed;
  m_state.stats.streak = 0;
  play(GameSound::Wrong);
  setMood(RabbitMood::Miss, {{kMissMoodMs, RabbitMood::Idle}});
  if (m_state.lives) {
    m_state.lives = std::max(0, *m_state.lives - 1);
    // Losing the last life ends the round instead of advancing, after the same pause as any other
    // miss.
    if (*m_state.lives == 0) {
      m_cues.later(kAfterMissMs, [this] { endRound(); });
      changed();
      return;
    }
  }
  m_cues.later(kAfterMissMs, [this] { advance(); });
  changed();
}

void CatchEngine::tick() {
  if (m_state.phase != RoundPhase::Playing || !m_state.target ||
      m_state.targetState != TargetState::Falling)
    return;
  // The fall ends only when this is called, so it must be called repeatedly while a target falls.
  if (m_fall.elapsedMs() >= m_state.fallDurationMs) handleGround();
}

double CatchEngine::fallProgress() const {
  if (!m_state.target || m_state.fallDurationMs <= 0) return 0;
  // Runs from 0 to 1 and stops there even when a tick comes late: 1500 of 3000 ms is 0.5, and 3200
  // is 1.
  return std::min(1.0, static_cast<double>(m_fall.elapsedMs()) / m_state.fallDurationMs);
}

std::optional<keyboard::KeyTarget> CatchEngine::currentHint() const {
  // Once the text is fully typed there is no next key to hint at.
  if (!m_state.target || m_state.cursor >= m_state.target->text.size()) return std::nullopt;
  return keyboard::targetForCharacter(m_state.target->text.mid(m_state.cursor, 1), layout());
}

void CatchEngine::spawn() {
  if (m_state.phase != RoundPhase::Playing) return;
  const std::optional<QString> text = nextText();
  if (!text) return;
  // Remembered so that the next pick can avoid repeating this text.
  m_previous = *text;
  const int id = ++m_lastTargetId;
  m_state.target = CatchTarget{id, *text, drawLane(text->size(), m_services.random)};
  m_state.targetState = TargetState::Spawning;
  m_state.cursor = 0;
  m_state.fallDurationMs = fallMsFor(*text);
  m_fall.reset();
  // A new target takes over the rabbit: no earlier return to idle may follow it.
  setMood(RabbitMood::Curious);
  play(GameSound::Spawn);
  m_cues.later(kSpawnMs, [this, id] {
    // By the time this runs the target may have been caught or replaced, and then no fall may
    // start.
    if (!m_state.target || m_state.target->id != id) return;
    if (m_state.targetState != TargetState::Spawning) return;
    m_state.targetState = TargetState::Falling;
    m_fall.start();
  });
}

std::optional<QString> CatchEngine::nextText() {
  if (const CatchLevelSession* level = levelSession())
    return pickAvoidingPrevious(level->pool, m_previous, m_services.random);
  const CatchChallengeSession* challenge = challengeSession();
  if (!challenge) return std::nullopt;
  // The context carries the current difficulty, which may have moved away from the one chosen in
  // the settings.
  const ChallengeContext context{m_previous, challenge->weakKeys,
                                 m_state.difficulty.value_or(challenge->settings.difficulty),
                                 layout()};
  const std::optional<ChallengeTarget> target =
      challengeTarget(challenge->settings, context, m_services.random);
  if (!target) return std::nullopt;
  return target->text;
}

int CatchEngine::fallMsFor(const QString& text) const {
  if (const CatchLevelSession* level = levelSession())
    return levelFallMs(level->level, level->mode, text.size(), m_state.stats.caught);
  return challengeFallMs(m_state.difficulty.value_or(Difficulty::Easy), text.size());
}

void CatchEngine::advance() {
  if (m_state.phase != RoundPhase::Playing) return;
  ++m_state.targetIndex;
  if (const CatchLevelSession* level = levelSession()) {
    // The index counts finished targets, caught or missed. With a round length of 10, the tenth
    // brings it to 10 and ends the round.
    if (m_state.targetIndex >= level->level.roundLength) {
      endRound();
      return;
    }
  } else if (m_state.difficulty) {
    // Adjusted before spawn, so the next target already has the new difficulty. A challenge has no
    // round length and ends by time, lives or finish.
    m_state.difficulty = m_window.countTarget(counts(), *m_state.difficulty);
  }
  spawn();
}

void CatchEngine::endRound() {
  // The clock, the last life and finish can all lead here; this check lets the result be built and
  // reported once per round.
  if (!m_state.session || m_state.phase == RoundPhase::Complete) return;
  m_cues.end();
  m_fall.stop();
  m_moodTimers.clear();
  m_state.phase = RoundPhase::Complete;
  m_state.target.reset();

  const CatchStats& stats = m_state.stats;
  const double accuracy = gameAccuracy(stats.characters, stats.wrong, stats.missed);
  const int stars = gameStars(stats.characters, stats.wrong, stats.missed);
  bool anyBest = false;
  if (const CatchLevelSession* level = levelSession()) {
    // Equalling the old best is not a new one, and neither is a score of 0.
    const bool newBest = stats.score > 0 && stats.score > m_bests.level;
    anyBest = newBest;
    m_state.result = CatchLevelResult{
        stats, level->level.id, level->level.kind, level->mode, accuracy, stars, newBest};
  } else {
    const CatchChallengeSession& challenge = *challengeSession();
    const qint64 elapsed = elapsedMs();
    std::optional<int> wpm;
    // Words per minute are left empty for single letters.
    if (challenge.settings.type != ChallengeType::Letters)
      wpm = gameWordsPerMinute(stats.characters, elapsed);
    QList<PersonalBest> newBests = newChallengeBests(
        {stats.score, accuracy, stats.bestStreak, stats.caught, wpm}, m_bests.challenge);
    anyBest = !newBests.isEmpty();
    m_state.result =
        CatchChallengeResult{stats,
                             challenge.settings,
                             challenge.settings.difficulty,
                             m_state.difficulty.value_or(challenge.settings.difficulty),
                             accuracy,
                             stars,
                             elapsed,
                             wpm,
                             std::move(newBests)};
  }
  m_state.mood = stars >= 2 ? RabbitMood::Celebrate : RabbitMood::Happy;
  play(anyBest ? GameSound::NewBest : GameSound::LevelComplete);
  if (m_onComplete) m_onComplete(*m_state.result, m_recorder.snapshot());
}

void CatchEngine::startPlayingClock() {
  const auto* challenge = challengeSession();
  // A level passes no time limit.
  m_cues.startClock(challenge ? timeLimitMs(challenge->settings) : std::nullopt,
                    [this] { endRound(); });
}

void CatchEngine::setMood(RabbitMood mood, std::initializer_list<MoodStep> then) {
  // Each event owns the rabbit until the next: an earlier event's later moods are dropped.
  for (const core::Timers::Id id : std::as_const(m_moodTimers))
    m_cues.cancel(id);
  m_moodTimers.clear();
  m_state.mood = mood;
  // Each mood is copied into its callback because the step list is gone by the time the callback
  // runs.
  for (const MoodStep& step : then)
    m_moodTimers.append(
        m_cues.later(step.afterMs, [this, next = step.mood] { m_state.mood = next; }));
}

void CatchEngine::play(GameSound sound) {
  if (m_play) m_play(sound);
}

void CatchEngine::changed() {
  if (m_onChanged) m_onChanged();
}

}  // namespace keystrel::games
