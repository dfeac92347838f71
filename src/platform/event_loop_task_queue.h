#pragma once

#include <QObject>
#include <QTimer>

#include "core/task_queue.h"

namespace keystrel::platform {

// Posts tasks to the event loop of the thread this object lives in.
class EventLoopTaskQueue final : public core::TaskQueue {
 public:
  void post(std::function<void()> task) override {
    QTimer::singleShot(0, &m_context, std::move(task));
  }

 private:
  QObject m_context;  // tasks still queued are dropped with it
};

}  // namespace keystrel::platform
