#pragma once

#include <algorithm>
#include <map>
#include <utility>

#include "core/timers.h"
#include "support/manual_clock.h"

namespace keystrel::testing {

// Timers that fire only when the test moves their clock past them, in the order they are due.
class ManualTimers final : public core::Timers {
 public:
  explicit ManualTimers(ManualClock& clock) : m_clock(clock) {}

  Id start(qint64 delayMs, std::function<void()> task) override {
    const Id id = m_next++;
    m_pending.emplace(id, Pending{m_clock.nowMs() + std::max<qint64>(0, delayMs), std::move(task)});
    return id;
  }
  void cancel(Id id) override { m_pending.erase(id); }

  // Moves the clock by ms, stopping at each due timer to run it at its own moment.
  void advance(qint64 ms) {
    const qint64 end = m_clock.nowMs() + ms;
    while (true) {
      auto due = m_pending.end();
      for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
        if (it->second.at <= end && (due == m_pending.end() || it->second.at < due->second.at))
          due = it;
      if (due == m_pending.end()) break;
      m_clock.set(std::max(m_clock.nowMs(), due->second.at));
      const std::function<void()> task = std::move(due->second.task);
      m_pending.erase(due);
      task();
    }
    m_clock.set(end);
  }

 private:
  struct Pending {
    qint64 at;
    std::function<void()> task;
  };

  ManualClock& m_clock;
  std::map<Id, Pending> m_pending;
  Id m_next = 1;
};

}  // namespace keystrel::testing
