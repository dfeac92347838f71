/*
 * Counts time as a stored total plus the span since the last start, which a stop folds into the
 * total; a clock that jumps back adds 0.
 */
#include "games/stopwatch.h"

#include <algorithm>

#include "core/clock.h"

namespace keystrel::games {

void Stopwatch::reset() {
  m_stoppedMs = 0;
  m_startedAt.reset();
}

void Stopwatch::start() {
  if (!m_startedAt) m_startedAt = m_clock.nowMs();
}

void Stopwatch::stop() {
  // Must read the time before the start is cleared, or the current span would be lost.
  m_stoppedMs = elapsedMs();
  m_startedAt.reset();
}

qint64 Stopwatch::elapsedMs() const {
  if (!m_startedAt) return m_stoppedMs;
  return m_stoppedMs + std::max<qint64>(0, m_clock.nowMs() - *m_startedAt);
}

}  // namespace keystrel::games
