#include "typing/typing_test_controller.h"

#include <algorithm>
#include <utility>

#include "core/clock.h"
#include "core/iso_date.h"
#include "core/random_source.h"
#include "core/wall_clock.h"
#include "input/normalise_character.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "typing/fill_ahead.h"
#include "typing/speed_and_accuracy.h"
#include "typing/test_stream.h"

namespace keystrel::typing {

namespace {

std::optional<QString> characterAt(const TypingState& state) {
  const int cursor = state.progress.cursor;
  if (cursor < 0 || cursor >= state.text.size()) return std::nullopt;
  return QString(state.text.at(cursor));
}

}  // namespace

TypingTestController::TypingTestController(Services services, Settings settings, OnFinish onFinish,
                                           KeySound keySound)
    : m_services(services)
    , m_settings(settings)
    , m_onFinish(std::move(onFinish))
    , m_keySound(std::move(keySound))
    , m_driver([this](const input::TypingAction& action) { apply(action); },
               [this] { return m_state.status == TypingStatus::Finished; })
    , m_flash(services.timers, [this] { changed(); }) {
  startAttempt();
}

TypingTestController::~TypingTestController() {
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
  m_settings.layout = &layout;
  restart();
}

void TypingTestController::startAttempt() {
  stopTimers();
  const qint64 seed = m_services.random.nextUInt32();
  m_stream =
      std::make_unique<PassageStream>(createTestStream(m_settings.difficulty, seed, layout()));
  m_state = createTypingState(fillAhead(QString(), 0, *m_stream));
  m_recorder.reset();
  m_result.reset();
  m_startMs.reset();
  m_tickElapsedMs = 0;
}

void TypingTestController::apply(const input::TypingAction& action) {
  if (m_state.status == TypingStatus::Finished) return;
  if (action.kind == input::TypingAction::Kind::Backspace) {
    m_flash.flash(QStringLiteral("Backspace"));
    m_state = applyBackspace(m_state);
    changed();
    return;
  }
  const std::optional<QString> expected = characterAt(m_state);
  const bool wasIdle = m_state.status == TypingStatus::Idle;
  TypingStep step = typeCharacter(m_state, action.character);
  if (!step.outcome) return;
  m_state = std::move(step.state);
  if (wasIdle) startClock();

  const bool matched = *step.outcome == Outcome::Correct;
  if (m_keySound) m_keySound(matched);
  if (expected)
    m_recorder.record(*expected, matched, input::normaliseCharacter(action.character), layout());
  if (m_state.text.size() - m_state.progress.cursor < kTextAhead)
    m_state = extendText(m_state, fillAhead(m_state.text, m_state.progress.cursor, *m_stream));
  if (const auto target = keyboard::targetForCharacter(action.character, layout()))
    m_flash.flash(target->code,
                  matched ? keyboard::PressFeedback::Correct : keyboard::PressFeedback::Wrong);
  if (isComplete(m_state)) finish(elapsedNowMs());
  changed();
}

void TypingTestController::startClock() {
  m_startMs = m_services.clock.nowMs();
  m_tickTimer = m_services.timers.start(kTestTickMs, [this] { tick(); });
}

void TypingTestController::tick() {
  m_tickTimer.reset();
  if (m_state.status != TypingStatus::Running || !m_startMs) return;
  const qint64 elapsed = m_services.clock.nowMs() - *m_startMs;
  if (elapsed >= lengthMs()) {
    finish(lengthMs());
  } else {
    m_tickElapsedMs = elapsed;
    m_tickTimer = m_services.timers.start(kTestTickMs, [this] { tick(); });
  }
  changed();
}

void TypingTestController::finish(qint64 elapsedMs) {
  if (m_state.status != TypingStatus::Running) return;
  m_state = finishTyping(m_state);
  if (m_tickTimer) m_services.timers.cancel(*m_tickTimer);
  m_tickTimer.reset();
  m_tickElapsedMs = elapsedMs;
  m_result = buildTestResult(m_state.progress, static_cast<double>(elapsedMs),
                             m_settings.lengthSeconds, newResultId(m_services.random),
                             core::formatIsoDateTime(m_services.wallClock.nowUtc()));
  if (m_onFinish) m_onFinish(*m_result, m_recorder.snapshot());
}

void TypingTestController::stopTimers() {
  if (m_tickTimer) m_services.timers.cancel(*m_tickTimer);
  m_tickTimer.reset();
  m_flash.clear();
}

void TypingTestController::changed() {
  if (m_onChanged) m_onChanged();
}

qint64 TypingTestController::elapsedNowMs() const {
  if (!m_startMs) return 0;
  return std::clamp<qint64>(m_services.clock.nowMs() - *m_startMs, 0, lengthMs());
}

int TypingTestController::wpm() const {
  if (m_result) return m_result->wpm;
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).wpm;
}

int TypingTestController::rawWpm() const {
  if (m_result) return wordsPerMinute(m_result->characters, m_result->elapsedSeconds * 1000);
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).rawWpm;
}

double TypingTestController::accuracy() const {
  if (m_result) return m_result->accuracy;
  return liveStats(m_state.progress, static_cast<double>(m_tickElapsedMs)).accuracy;
}

qint64 TypingTestController::remainingMs() const {
  if (m_state.status == TypingStatus::Idle) return lengthMs();
  return std::max<qint64>(0, lengthMs() - m_tickElapsedMs);
}

double TypingTestController::progressRatio() const {
  if (lengthMs() <= 0) return 0;
  return std::min(1.0, static_cast<double>(m_tickElapsedMs) / static_cast<double>(lengthMs()));
}

std::optional<keyboard::KeyTarget> TypingTestController::hint() const {
  if (m_state.status == TypingStatus::Finished) return std::nullopt;
  const std::optional<QString> expected = characterAt(m_state);
  if (!expected) return std::nullopt;
  return keyboard::targetForCharacter(*expected, layout());
}

}  // namespace keystrel::typing
