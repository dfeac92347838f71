#pragma once

#include <functional>

#include <QtGlobal>

namespace keystrel::core {

// Runs work when the interface has nothing else to do. Owners that put off work take one, so
// tests decide when the interface is idle.
class IdleQueue {
 public:
  virtual ~IdleQueue() = default;
  // Runs `task` once, when next idle and at the latest after `deadlineMs`. Returns an id for
  // cancel().
  virtual int whenIdle(std::function<void()> task, qint64 deadlineMs) = 0;
  virtual void cancel(int id) = 0;
};

}  // namespace keystrel::core
