/*
 * Holds idle work until a test declares the interface idle, and keeps the last deadline asked for.
 */
#pragma once

#include <functional>
#include <map>

#include "core/idle_queue.h"

namespace keystrel::testing {

// The interface is idle only when the test says so.
class ManualIdleQueue final : public core::IdleQueue {
 public:
  int whenIdle(std::function<void()> task, qint64 deadlineMs) override {
    lastDeadlineMs = deadlineMs;
    m_waiting.emplace(m_nextId, std::move(task));
    return m_nextId++;
  }
  void cancel(int id) override { m_waiting.erase(id); }

  bool waiting() const { return !m_waiting.empty(); }
  void becomeIdle() {
    // Taken out first, so work added by a running task waits for the next idle moment. Tasks run
    // in the order they were added.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (auto& [id, task] : waiting)
      task();
  }

  qint64 lastDeadlineMs = 0;

 private:
  std::map<int, std::function<void()>> m_waiting;
  int m_nextId = 1;
};

}  // namespace keystrel::testing
