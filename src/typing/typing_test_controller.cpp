/*
 * Runs a timed typing test from the first key to the result. Input actions arrive in apply, which
 * moves the typing state on; the first accepted character starts the clock, and tick then renews
 * its own timer until the length is reached. Both a tick at the full length and a completed text
 * end the attempt through finish, which builds the result and hands it out. The figures are worked
 * out from the live state until a result exists and read from the result afterwards.
 */
#include "typing/typing_test_controller.h"

#include <algorithm>
#include <utility>

#include "core/clock.h"
#include "core/iso_date.h"
#include "core/random_source.h"
#include "core/wall_clock.h"
#include "keyboard/keyboard_layouts.h"
#include "typing/fill_ahead.h"
#include "typing/speed_and_accuracy.h"
#include "typing/test_stream.h"

namespace keystrel::typing {

TypingTestController::TypingTestController(Services services, Settings settings, OnFinish onFinish,
                                           KeySound keySound)
    : m_services(services)
    , m_settings(settings)
    , m_onFinish(std::move(onFinish))
    , m_driver([this](const input::TypingAction& action) { apply(action); },
               [this] { return m_state.status == input::TypingStatus::Finished; })
    , m_keystrokes(services.timers, std::move(keySound), [this] { changed(); }) {
  // The first attempt keeps test id 0, and no change handler can be set yet to hear of it.
  startAttempt();
}

TypingTestController::~TypingTestController() {
  // A pending tick holds `this`, so it must be cancelled before the object goes.
  stopTimers();
}

const keyboard::KeyboardLayout& TypingTestController::layout() const {
  return m_settings.layout ? *m_settings.layout : keyboard::defaultLayout();
}

void TypingTestController::restart() {
  ++m_testId;
  startAttempt();
  changed();
}

void TypingTestController::setLength(int seconds) {
  m_settings.lengthSeconds = seconds;
  restart();
}

void TypingTestController::setDifficulty(TextDifficulty difficulty) {
  m_settings.difficulty = difficulty;
  restart();
}

void TypingTestController::setLayout(const keyboard::KeyboardLayout& layout) {
  // Only the address is kept, so the layout must outlive its use here.
  m_settings.layout = &layout;
  restart();
}

void TypingTestController::startAttempt() {
  // The old attempt's tick is cancelled first, or it would run on into the new one.
  stopTimers();
  const qint64 seed = m_services.random.nextUInt32();
  m_stream =
      std::make_unique<PassageStream>(createTestStream(m_settings.difficulty, seed, layout()));
  m_state = input::createTypingState(fillAhead(QString(), 0, *m_stream));
  m_keystrokes.recorder().reset();
  m_keystrokes.flash().clear();
  m_result.reset();
  m_startMs.reset();
  m_tickElapsedMs = 0;
}

void TypingTestController::apply(const input::TypingAction& action) {
  if (m_state.status == input::TypingStatus::Finished) return;
  if (action.kind == input::TypingAction::Kind::Backspace) {
    m_keystrokes.flash().flash(QStringLiteral("Backspace"), std::nullopt);
    m_state = input::applyBackspace(m_state);
    changed();
    return;
  }
  // Read before the character is typed, since typing it moves the status on from Idle.
  const bool wasIdle = m_state.status == input::TypingStatus::Idle;
  // A refused character ends here: it neither starts the clock nor refills the text.
  if (!m_keystrokes.typeCharacter(m_state, action.character, layout())) return;
  if (wasIdle) startClock();
  // The text is topped up once fewer than kTextAhead characters lie ahead of the cursor. This
  // comes before isComplete, which therefore judges the extended text.
  if (m_state.text.size() - m_state.progress.cursor < kTextAhead)
    m_state =
        input::extendText(m_state, fillAhead(m_state.text, m_state.progress.cursor, *m_stream));
  if (input::isComplete(m_state)) finish(elapsedNowMs());
  changed();
}

void TypingTestController::startClock() {
  m_startMs = m_services.clock.nowMs();
  m_tickTimer = m_services.timers.start(kTestTickMs, [this] { tick(); });
}

void TypingTestController::tick() {
  // This timer has just fired, so its id is dropped before anything could try to cancel it.
  m_tickTimer.reset();
  if (m_state.status != input::TypingStatus::Running || !m_startMs) return;
  const qint64 elapsed = m_services.clock.nowMs() - *m_startMs;
  // A late tick does not lengthen the test: in a 60-second test, a tick at 60,120 ms still
  // finishes with 60,000.
  if (elapsed >= lengthMs()) {
    finish(lengthMs());
  } else {
    m_tickElapsedMs = elapsed;
    m_tickTimer = m_services.timers.start(kTestTickMs, [this] { tick(); });
  }
  changed();
}

void TypingTestController::finish(qint64 elapsedMs) {
  // Only a running attempt can finish, so its result is built and handed out once.
  if (m_state.status != input::TypingStatus::Running) return;
  m_state = input::finishTyping(m_state);
  // When apply ends the test, a tick is still pending; when tick ends it, the id is already empty.
  if (m_tickTimer) m_services.timers.cancel(*m_tickTimer);
  m_tickTimer.reset();
  m_tickElapsedMs = elapsedMs;
  m_result = buildTestResult(m_state.progress, static_cast<double>(elapsedMs),
                             m_settings.lengthSeconds, newResultId(m_services.random),
                             core::formatIsoDateTime(m_services.wallClock.nowUtc()));
  // The result is stored before the callback runs, so a callback that asks the controller for its
  // figures gets the final ones.
  if (m_onFinish) m_onFinish(*m_result, m_keystrokes.recorder().snapshot());
}

void TypingTestController::stopTimers() {
  if (m_tickTimer) m_services.timers.cancel(*m_tickTimer);
  m_tickTimer.reset();
  m_keystrokes.flash().clear();
}

void TypingTestController::changed() {
  if (m_onChanged) m_onChanged();
}

qint64 TypingTestController::elapsedNowMs() const {
  if (!m_startMs) return 0;
  // The upper limit matters when a key completes the text after time is up but before the tick has
  // run: 60,100 ms counts as 60,000 in a 60-second test.
  return std::clamp<qint64>(m_services.clock.nowMs() - *m_startMs, 0, lengthMs());
}

int TypingTestController::wpm() const {
  if (m_result) return m_result->wpm;
  // Takes the time of the last tick, so between ticks the figure moves with the typing and not
  // with the clock.
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).wpm;
}

int TypingTestController::rawWpm() const {
  // A result has no raw speed of its own, so it is worked out again from all characters typed. The
  // time is the stored one with one decimal: 12.3 seconds goes in as 12,300 ms.
  if (m_result) return wordsPerMinute(m_result->characters, m_result->elapsedSeconds * 1000);
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).rawWpm;
}

double TypingTestController::accuracy() const {
  if (m_result) return m_result->accuracy;
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).accuracy;
}

qint64 TypingTestController::remainingMs() const {
  if (m_state.status == input::TypingStatus::Idle) return lengthMs();
  return std::max<qint64>(0, lengthMs() - m_tickElapsedMs);
}

double TypingTestController::progressRatio() const {
  if (lengthMs() <= 0) return 0;
  // 15,000 ms of a 60-second test gives 0.25. The check above keeps a zero length from being
  // divided by.
  return std::min(1.0, static_cast<double>(m_tickElapsedMs) / static_cast<double>(lengthMs()));
}

std::optional<keyboard::KeyTarget> TypingTestController::hint() const {
  return course::nextKeyHint(m_state, layout());
}

}  // namespace keystrel::typing
