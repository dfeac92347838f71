/*
 * Keeps each task in m_waiting with two triggers, a deadline timer and the dispatcher's signal
 * that it is about to block. Whichever comes first calls run, which removes the entry, so a later
 * trigger finds nothing and the task runs at most once.
 */
#include "platform/event_loop_idle_queue.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>

namespace keystrel::platform {

int EventLoopIdleQueue::whenIdle(std::function<void()> task, qint64 deadlineMs) {
  const int id = m_nextId++;
  auto* deadline = new QTimer(this);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, this, [this, id] { run(id); });
  deadline->start(static_cast<int>(deadlineMs));
  QMetaObject::Connection idle;
  if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
    // Not run inside the dispatcher's signal: a queued call runs as the next piece of work.
    idle = connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, id] { run(id); },
        Qt::QueuedConnection);
  }
  m_waiting.insert(id, {std::move(task), deadline, idle});
  return id;
}

void EventLoopIdleQueue::cancel(int id) {
  const auto found = m_waiting.find(id);
  if (found == m_waiting.end()) return;
  disconnect(found->idle);
  // Not deleted at once, because this may be running inside the timer's own timeout signal.
  found->deadline->deleteLater();
  m_waiting.erase(found);
}

void EventLoopIdleQueue::run(int id) {
  const auto found = m_waiting.find(id);
  if (found == m_waiting.end()) return;
  std::function<void()> task = std::move(found->task);
  // The task is moved out first, as cancel destroys its entry; it may then queue or cancel others
  // itself.
  cancel(id);
  task();
}

}  // namespace keystrel::platform
