#pragma once

#include <functional>

namespace keystrel::core {

// Runs work after the current piece of work is done, on the same thread. Owners that defer
// work take one, so tests decide exactly when deferred steps and completions happen.
class TaskQueue {
 public:
  virtual ~TaskQueue() = default;
  virtual void post(std::function<void()> task) = 0;
};

}  // namespace keystrel::core
