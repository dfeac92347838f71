#pragma once

#include <functional>

#include <QtGlobal>

namespace keystrel::core {

// One-shot timers on the owner's thread. Engines take one beside their clock, so tests fire
// them exactly when the manual clock passes their moment.
class Timers {
 public:
  using Id = quint64;

  virtual ~Timers() = default;
  // Runs the task once, delayMs from now; the id cancels it until then.
  virtual Id start(qint64 delayMs, std::function<void()> task) = 0;
  // An unknown or already fired id is ignored.
  virtual void cancel(Id id) = 0;
};

}  // namespace keystrel::core
