#pragma once

#include <QHash>
#include <QObject>

#include "core/idle_queue.h"

class QTimer;

namespace keystrel::platform {

// Runs tasks when the event loop is about to wait for events, or at their deadline.
class EventLoopIdleQueue final : public QObject, public core::IdleQueue {
  Q_OBJECT

 public:
  using QObject::QObject;

  int whenIdle(std::function<void()> task, qint64 deadlineMs) override;
  void cancel(int id) override;

 private:
  struct Waiting {
    std::function<void()> task;
    QTimer* deadline;
    QMetaObject::Connection idle;
  };

  void run(int id);

  QHash<int, Waiting> m_waiting;
  int m_nextId = 1;
};

}  // namespace keystrel::platform
