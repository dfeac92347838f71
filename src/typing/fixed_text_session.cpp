/*
 * Runs and times the typing of one fixed text. Each action goes through the typing engine's
 * functions, which return a new state to replace the old one. apply also stamps the start and the
 * end, from which elapsedMs works, and restart resets state and stamps together.
 */
#include "typing/fixed_text_session.h"

#include <utility>

namespace keystrel::typing {

const QString kWarmUpPassage = QStringLiteral(
    "Rest your fingers lightly on the home row and keep your eyes on the screen. "
    "Each key you press is checked at once: a correct letter turns dark, a wrong one "
    "turns red and stays marked until you erase it with Backspace. Speed comes from "
    "rhythm, not haste, so type at a pace you can hold and let accuracy lead the way. "
    "When a line is done the next one slides up, and the figures above show how many "
    "words a minute you type and how many of your keystrokes were right.");

// The state is built from m_text because `text` has been moved from by then; this relies on m_text
// being declared before m_state. The clock is kept by reference and must outlive the session.
FixedTextSession::FixedTextSession(QString text, const core::Clock& clock)
    : m_text(std::move(text)), m_clock(clock), m_state(createTypingState(m_text)) {}

std::optional<Outcome> FixedTextSession::apply(const TypingAction& action) {
  if (action.kind == TypingAction::Kind::Backspace) {
    m_state = applyBackspace(m_state);
    return std::nullopt;
  }
  TypingStep step = typeCharacter(m_state, action.character);
  // A character that gets no outcome leaves both state and clock untouched.
  if (!step.outcome) return std::nullopt;
  // One reading serves both stamps, so a text finished by its first character lasts exactly 0 ms.
  const qint64 now = m_clock.nowMs();
  if (!m_startMs) m_startMs = now;
  m_state = std::move(step.state);
  if (isComplete(m_state)) {
    m_state = finishTyping(m_state);
    m_endMs = now;
  }
  return step.outcome;
}

double FixedTextSession::elapsedMs() const {
  if (!m_startMs) return 0;
  // Runs on with the clock until the end is stamped, then stays fixed.
  return static_cast<double>(m_endMs.value_or(m_clock.nowMs()) - *m_startMs);
}

void FixedTextSession::restart() {
  m_state = createTypingState(m_text);
  m_startMs.reset();
  m_endMs.reset();
}

}  // namespace keystrel::typing
