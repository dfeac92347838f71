#pragma once

#include <optional>

#include <QtGlobal>

namespace keystrel::core {
class Clock;
}

namespace keystrel::games {

// Time that runs only while started and keeps its count across stops: a round's playing time
// and the fall of a target.
class Stopwatch {
 public:
  explicit Stopwatch(const core::Clock& clock) : m_clock(clock) {}

  // Back to 0, stopped.
  void reset();
  void start();
  void stop();
  bool isRunning() const { return m_startedAt.has_value(); }
  qint64 elapsedMs() const;

 private:
  const core::Clock& m_clock;
  qint64 m_stoppedMs = 0;
  std::optional<qint64> m_startedAt;
};

}  // namespace keystrel::games
