/*
 * Keeps posted work in order and runs it only on request.
 */
#pragma once

#include <QList>

#include "core/task_queue.h"

namespace keystrel::testing {

// Deferred work waits here until the test runs it.
class ManualTaskQueue final : public core::TaskQueue {
 public:
  void post(std::function<void()> task) override { m_tasks.append(std::move(task)); }

  bool runOne() {
    if (m_tasks.isEmpty()) return false;
    // Removed before it runs, so a task may post more. `runAll` runs those too, and ends only once
    // nothing new is posted.
    const std::function<void()> task = m_tasks.takeFirst();
    task();
    return true;
  }
  void runAll() {
    while (runOne()) {
    }
  }
  qsizetype waiting() const { return m_tasks.size(); }

 private:
  QList<std::function<void()>> m_tasks;
};

}  // namespace keystrel::testing
