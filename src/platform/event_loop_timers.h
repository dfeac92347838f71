#pragma once

#include <map>

#include <QObject>

#include "core/timers.h"

class QTimer;

namespace keystrel::platform {

// Timers of the event loop of the thread this object lives in.
class EventLoopTimers final : public core::Timers {
 public:
  Id start(qint64 delayMs, std::function<void()> task) override;
  void cancel(Id id) override;

 private:
  QObject m_context;  // pending timers go with it
  std::map<Id, QTimer*> m_pending;
  Id m_next = 1;
};

}  // namespace keystrel::platform
