/*
 * Runs many delayed tasks on one underlying timer. Tasks sit in a map ordered by due time and id,
 * and a second map gives the due time of an id so that cancelling can rebuild the key; the two
 * change together. Starting a task arms the timer for the earliest one, and its firing runs
 * whatever is due and arms again.
 */
#include "games/game_timer_queue.h"

#include <algorithm>

#include "core/clock.h"

namespace keystrel::games {

GameTimerQueue::GameTimerQueue(const core::Clock& clock, core::Timers& timers)
    : m_clock(clock), m_timers(timers) {}

GameTimerQueue::~GameTimerQueue() {
  disarm();
}

GameTimerQueue::Id GameTimerQueue::start(qint64 delayMs, std::function<void()> task) {
  const Id id = m_nextId++;
  const qint64 due = m_clock.nowMs() + std::max<qint64>(0, delayMs);
  m_tasks.emplace(Slot{due, id}, std::move(task));
  m_dueById.emplace(id, due);
  arm();
  return id;
}

void GameTimerQueue::cancel(Id id) {
  const auto found = m_dueById.find(id);
  if (found == m_dueById.end()) return;
  m_tasks.erase(Slot{found->second, id});
  m_dueById.erase(found);
  // The underlying timer may now wait for nothing; it finds nothing due and waits again.
}

void GameTimerQueue::pause() {
  m_paused = true;
  disarm();
}

void GameTimerQueue::resume() {
  if (!m_paused) return;
  m_paused = false;
  runDue();
}

void GameTimerQueue::clear() {
  m_tasks.clear();
  m_dueById.clear();
  m_paused = false;
  disarm();
}

void GameTimerQueue::runDue() {
  if (m_running) return;  // the loop below picks up what a task changed
  m_running = true;
  while (!m_paused && !m_tasks.empty() && m_tasks.begin()->first.first <= m_clock.nowMs()) {
    auto first = m_tasks.begin();
    // Moved out and erased from both maps before it runs, so the task may itself start, cancel,
    // pause or clear.
    const std::function<void()> task = std::move(first->second);
    m_dueById.erase(first->first.second);
    m_tasks.erase(first);
    task();
  }
  m_running = false;
  arm();
}

void GameTimerQueue::arm() {
  // A task that starts another gets here in the middle of the loop; runDue arms once at its end.
  if (m_running) return;
  if (m_paused || m_tasks.empty()) {
    disarm();
    return;
  }
  const qint64 due = m_tasks.begin()->first.first;
  if (m_armed && m_armedDue <= due) return;
  disarm();
  m_armedDue = due;
  m_armed = m_timers.start(std::max<qint64>(0, due - m_clock.nowMs()), [this] {
    m_armed.reset();
    runDue();
  });
}

void GameTimerQueue::disarm() {
  if (m_armed) m_timers.cancel(*m_armed);
  m_armed.reset();
}

}  // namespace keystrel::games
