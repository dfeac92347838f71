#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "core/timers.h"

namespace keystrel::core {
class Clock;
}

namespace keystrel::games {

// The timers of a game round. A task that comes due while the round is paused is held and
// runs on resume, in the order the held tasks came due (tasks due at the same moment in the
// order they were set); a new round drops them all. One underlying timer waits for the
// earliest task, so the order never depends on how the underlying timers break ties.
class GameTimerQueue final : public core::Timers {
 public:
  GameTimerQueue(const core::Clock& clock, core::Timers& timers);
  ~GameTimerQueue() override;
  GameTimerQueue(const GameTimerQueue&) = delete;
  GameTimerQueue& operator=(const GameTimerQueue&) = delete;

  Id start(qint64 delayMs, std::function<void()> task) override;
  void cancel(Id id) override;

  void pause();
  // Runs every task that came due while paused, then waits for the next.
  void resume();
  // Drops every task, pending or held, and runs again if paused.
  void clear();

  bool isPaused() const { return m_paused; }
  bool isEmpty() const { return m_tasks.empty(); }

 private:
  using Slot = std::pair<qint64, Id>;  // due time, then the order of setting

  void runDue();
  void arm();
  void disarm();

  const core::Clock& m_clock;
  core::Timers& m_timers;
  std::map<Slot, std::function<void()>> m_tasks;
  std::map<Id, qint64> m_dueById;
  Id m_nextId = 1;
  bool m_paused = false;
  bool m_running = false;
  std::optional<core::Timers::Id> m_armed;
  qint64 m_armedDue = 0;
};

}  // namespace keystrel::games
