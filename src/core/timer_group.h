#pragma once

#include <functional>
#include <map>

#include "core/timers.h"

namespace keystrel::core {

// The one-shot timers of one owner, cancelled together when the owner goes, so no task
// outlives what it points to.
class TimerGroup {
 public:
  explicit TimerGroup(Timers& timers) : m_timers(timers) {}
  ~TimerGroup() { cancelAll(); }
  TimerGroup(const TimerGroup&) = delete;
  TimerGroup& operator=(const TimerGroup&) = delete;

  void start(qint64 delayMs, std::function<void()> task);
  void cancelAll();
  bool isEmpty() const { return m_pending.empty(); }

 private:
  Timers& m_timers;
  std::map<quint64, Timers::Id> m_pending;  // by ticket, as a task knows only its own
  quint64 m_nextTicket = 0;
};

}  // namespace keystrel::core
