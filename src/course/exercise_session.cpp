/*
 * Takes a session through its introduction, its exercises and its result. Typed keys come in
 * through apply and explored ones through windowKeyDown or explorePress, with exploring() deciding
 * which way is open. A completed text or finishExplore leads to advance, which begins the next
 * exercise or finishes. Totals are the m_done counts plus the progress in m_typing, so the two
 * must never hold the same keystrokes. The public steps call changed() last, once the new state is
 * complete.
 */
#include "course/exercise_session.h"

#include <utility>

#include "core/number_format.h"
#include "core/rounding.h"
#include "course/record_updates.h"
#include "input/accuracy.h"
#include "input/normalise_character.h"
#include "keyboard/character_targets.h"
#include "keyboard/finger_keys.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/modifier_keys.h"

namespace keystrel::course {
namespace {

QString finishedAnnouncement(double accuracy, int stars) {
  return QStringLiteral("Finished. %1 percent accuracy, %2 of 3 stars.")
      .arg(core::formatOneDecimal(accuracy))
      .arg(stars);
}

}  // namespace

// The callbacks hold this session's address and read members such as m_phase that are initialised
// after the driver, so they must not run until construction is past those members.
ExerciseSession::ExerciseSession(core::Timers& timers, SessionInputs inputs,
                                 SessionHandlers handlers)
    : m_inputs(std::move(inputs))
    , m_handlers(std::move(handlers))
    , m_driver([this](const input::TypingAction& action) { apply(action); },
               [this] { return m_phase != SessionPhase::Practice || exploring(); })
    , m_keystrokes(
          timers,
          [this](bool matched) { sound(matched ? SessionSound::KeyPress : SessionSound::Wrong); },
          [this] { changed(); }) {
  m_phase = m_inputs.intro.isEmpty() ? SessionPhase::Practice : SessionPhase::Intro;
  const std::optional<Checkpoint>& resume = m_inputs.resume;
  // A checkpoint is used only if its index fits the list: with three exercises, 0 to 2. Otherwise
  // the session begins at the first exercise with nothing carried in.
  if (resume && resume->exerciseIndex >= 0 && resume->exerciseIndex < exerciseCount()) {
    m_doneKeystrokes = static_cast<int>(resume->keystrokes);
    m_doneErrors = static_cast<int>(resume->errors);
    m_keystrokes.recorder() = KeyStatsRecorder(resume->keyStats);
    m_resumed = true;
    begin(resume->exerciseIndex);
  } else {
    begin(0);
  }
}

const keyboard::KeyboardLayout& ExerciseSession::layout() const {
  return m_inputs.layout ? *m_inputs.layout : keyboard::defaultLayout();
}

const Exercise& ExerciseSession::exercise() const {
  // Gives callers something to refer to when the index fits no exercise, as when the list is
  // empty.
  static const Exercise kNone;
  if (m_exerciseIndex < 0 || m_exerciseIndex >= exerciseCount()) return kNone;
  return m_inputs.exercises.at(m_exerciseIndex);
}

bool ExerciseSession::exploring() const {
  return m_phase == SessionPhase::Practice && exercise().kind == ExerciseKind::Explore;
}

// Resets only what belongs to one exercise. Replacing m_typing discards its counts, so advance
// must add them to the totals first; the totals and m_exploreCount are left for retry to clear.
void ExerciseSession::begin(int exerciseIndex) {
  m_exerciseIndex = exerciseIndex;
  m_typing = input::createTypingState(exercise().content);
  m_exploredKey.reset();
}

void ExerciseSession::start() {
  if (m_phase != SessionPhase::Intro) return;
  m_phase = SessionPhase::Practice;
  changed();
}

void ExerciseSession::retry() {
  // Called before anything is cleared, so the handler can still read the old counts and result.
  if (m_handlers.onStartOver) m_handlers.onStartOver();
  m_phase = SessionPhase::Practice;
  m_doneKeystrokes = 0;
  m_doneErrors = 0;
  m_keystrokes.recorder().reset();
  m_keystrokes.flash().clear();
  m_result.reset();
  m_exploreCount = 0;
  m_resumed = false;
  begin(0);
  changed();
}

void ExerciseSession::finishExplore() {
  if (!exploring()) return;
  advance();
  changed();
}

// Repeats the condition that closes the driver, because apply can also be called directly.
void ExerciseSession::apply(const input::TypingAction& action) {
  // An explore exercise hears its keys from the window alone, so none counts twice.
  if (m_phase != SessionPhase::Practice || exploring()) return;
  if (action.kind == input::TypingAction::Kind::Backspace) {
    if (m_typing.progress.cursor <= 0) return;
    m_typing = input::applyBackspace(m_typing);
    changed();
    return;
  }
  typeCharacter(action.character);
}

void ExerciseSession::typeCharacter(const QString& typed) {
  if (!m_keystrokes.typeCharacter(m_typing, typed, layout())) return;
  // Advancing before changed() means the screen is told once, with the next exercise or the result
  // already in place.
  if (input::isComplete(m_typing)) advance();
  changed();
}

void ExerciseSession::exploreCharacter(const QString& typed) {
  const QString character = input::normaliseCharacter(typed);
  // A character without a key on this layout flashes nothing, but is still remembered and sounded.
  if (const auto target = keyboard::targetForCharacter(character, layout()))
    m_keystrokes.flash().flash(target->code, std::nullopt);
  m_exploredKey = character;
  sound(SessionSound::KeyPress);
}

bool ExerciseSession::windowKeyDown(const input::KeyEvent& event, FocusPlace focus) {
  if (!exploring()) return false;
  const ExploreRoute route = routeExploreKey(event, focus);
  // Without a press the route alone answers: a held key gives true, a key left to the window gives
  // false.
  if (!route.press) return route.preventDefault;
  return explorePress(event.key, event.code);
}

bool ExerciseSession::explorePress(const QString& key, const QString& code) {
  if (!exploring()) return false;
  m_exploreCount += 1;
  // Longer names are not characters: the physical code decides whether the key is a modifier, and
  // the rest get the prefix, so F5 becomes "other:F5".
  if (key.size() == 1) {
    exploreCharacter(key);
  } else {
    if (const std::optional<QString> modifier = keyboard::modifierCode(code)) {
      m_exploredKey = *modifier;
      m_keystrokes.flash().flash(*modifier, std::nullopt);
    } else {
      m_exploredKey = kOtherKeyPrefix + key;
    }
    sound(SessionSound::KeyPress);
  }
  changed();
  return true;
}

void ExerciseSession::advance() {
  // The last exercise's counts stay in m_typing, because finish reads them through keystrokes()
  // and errors(); adding them to the totals here would count them twice.
  if (m_exerciseIndex + 1 >= exerciseCount()) {
    m_typing = input::finishTyping(m_typing);
    finish();
    return;
  }
  m_doneKeystrokes += m_typing.progress.keystrokes;
  m_doneErrors += m_typing.progress.errors;
  begin(m_exerciseIndex + 1);
  // Sent after begin, so the checkpoint names the exercise to resume at, along with the counts of
  // those before it.
  if (m_handlers.onCheckpoint)
    m_handlers.onCheckpoint(
        {m_exerciseIndex, m_doneKeystrokes, m_doneErrors, m_keystrokes.recorder().snapshot()});
}

void ExerciseSession::finish() {
  // The phase changes first, so typing is already closed when the handlers run, and m_result is
  // set before any of them. Callers go on to call changed(), so a handler must not destroy the
  // session.
  m_phase = SessionPhase::Result;
  SessionResult result;
  result.keystrokes = keystrokes();
  result.errors = errors();
  // With 200 keystrokes and 10 errors, 190 of 200 are right: 95 percent. Stars and the pass are
  // judged on this unrounded value.
  result.accuracy = input::accuracyPercent(result.keystrokes - result.errors, result.keystrokes);
  result.stars = starsForAccuracy(result.accuracy);
  result.passed = result.accuracy >= m_inputs.passingAccuracy;
  result.keyStats = m_keystrokes.recorder().snapshot();
  m_result = result;
  if (m_handlers.onAnnounce)
    m_handlers.onAnnounce(finishedAnnouncement(result.accuracy, result.stars));
  sound(result.stars == 3 ? SessionSound::Achievement : SessionSound::Complete);
  if (m_handlers.onComplete) m_handlers.onComplete(*m_result);
}

double ExerciseSession::accuracy() const {
  return input::accuracyPercent(keystrokes() - errors(), keystrokes());
}

int ExerciseSession::donePercent() const {
  const qsizetype length = m_typing.text.size();
  if (length == 0) return 0;
  // A cursor at 1 of 8 is 12.5 percent and shows as 13.
  return static_cast<int>(core::roundHalfUp(100.0 * m_typing.progress.cursor / length));
}

std::optional<keyboard::KeyTarget> ExerciseSession::hint() const {
  if (m_phase != SessionPhase::Practice) return std::nullopt;
  if (!exploring()) return nextKeyHint(m_typing, layout());
  // Other keys are ruled out first, since their prefixed names are also longer than one character
  // and would be taken for modifier codes below.
  if (!m_exploredKey || isOtherKey(*m_exploredKey)) return std::nullopt;
  if (m_exploredKey->size() > 1) return keyboard::modifierTarget(*m_exploredKey, layout());
  return keyboard::targetForCharacter(*m_exploredKey, layout());
}

void ExerciseSession::sound(SessionSound sound) {
  if (m_handlers.onSound) m_handlers.onSound(sound);
}

void ExerciseSession::changed() {
  if (m_onChanged) m_onChanged();
}

}  // namespace keystrel::course
