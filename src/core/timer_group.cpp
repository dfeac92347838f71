/*
 * Starts tasks under tickets so that pending timers can be cancelled together.
 */
#include "core/timer_group.h"

#include <utility>

namespace keystrel::core {

void TimerGroup::start(qint64 delayMs, std::function<void()> task) {
  const quint64 ticket = m_nextTicket++;
  m_pending[ticket] = m_timers.start(delayMs, [this, ticket, task = std::move(task)] {
    // Erased before the task runs, so isEmpty() inside it counts only other timers.
    m_pending.erase(ticket);
    task();
  });
}

void TimerGroup::cancelAll() {
  for (const auto& [ticket, id] : m_pending)
    m_timers.cancel(id);
  m_pending.clear();
}

}  // namespace keystrel::core
