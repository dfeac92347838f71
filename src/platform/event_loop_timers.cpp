/*
 * Runs each task once from a single-shot QTimer, held by id in m_pending until it fires or is
 * cancelled.
 */
#include "platform/event_loop_timers.h"

#include <algorithm>
#include <limits>

#include <QTimer>

namespace keystrel::platform {

core::Timers::Id EventLoopTimers::start(qint64 delayMs, std::function<void()> task) {
  const Id id = m_next++;
  auto* timer = new QTimer(&m_context);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, &m_context, [this, id, task = std::move(task)] {
    // The id is gone before the task runs, so cancelling it from there does nothing. The deferred
    // deletion keeps this lambda alive meanwhile.
    cancel(id);
    task();
  });
  m_pending.emplace(id, timer);
  // Negative delays become 0, and ones too long for an int become its maximum.
  timer->start(static_cast<int>(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
  return id;
}

void EventLoopTimers::cancel(Id id) {
  const auto found = m_pending.find(id);
  if (found == m_pending.end()) return;
  found->second->stop();
  found->second->deleteLater();
  m_pending.erase(found);
}

}  // namespace keystrel::platform
