/*
 * Stores a start time for each item and one shared time, `m_nowMs`, and works out progress from
 * the difference. `start` asks for frames, `advance` moves the shared time and emits `stepped`,
 * and frames stop once the latest end has passed. setCount must come first, as it sets which items
 * exist.
 */
#include "shell/ui/item_fades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/ui/motion.h"

namespace keystrel::shell::ui {
namespace {

// Half the lowest value, so subtracting it from a time cannot overflow.
constexpr qint64 kAtRest = std::numeric_limits<qint64>::min() / 2;

}  // namespace

ItemFades::ItemFades(Motion& motion, double durationMs, QObject* parent)
    : Animation(motion, parent), m_durationMs(durationMs) {}

void ItemFades::setCount(qsizetype count) {
  m_startMs.assign(static_cast<std::size_t>(count), kAtRest);
  halt();
}

void ItemFades::start(qsizetype item) {
  if (motion().reducedMotion() || m_durationMs <= 0) {
    m_startMs.at(static_cast<std::size_t>(item)) = kAtRest;
    return;
  }
  const qint64 now = motion().nowMs();
  // Where the others were last shown is where they stay until the next frame.
  if (!std::any_of(m_startMs.begin(), m_startMs.end(),
                   [this](qint64 start) { return m_nowMs < start + m_durationMs; }))
    m_nowMs = now;
  m_startMs.at(static_cast<std::size_t>(item)) = now;
  // Rounded up so frames do not stop early: 150.5 ms from 1000 ends at 1151.
  m_lastEndMs = std::max(m_lastEndMs, now + static_cast<qint64>(std::ceil(m_durationMs)));
  run();
}

bool ItemFades::isChanging(qsizetype item) const {
  return m_nowMs < m_startMs.at(static_cast<std::size_t>(item)) + m_durationMs;
}

double ItemFades::progress(qsizetype item, double durationMs, CubicBezier easing) const {
  const double elapsed =
      static_cast<double>(m_nowMs - m_startMs.at(static_cast<std::size_t>(item)));
  if (durationMs <= 0 || elapsed >= durationMs) return 1;
  // An item started at 1010 while the last frame was 1000 has -10 elapsed, held at 0 until the
  // next frame.
  return easing(std::max(0.0, elapsed / durationMs));
}

void ItemFades::advance(qint64 nowMs) {
  m_nowMs = nowMs;
  // Halted before the signal, so a change started by a handler of `stepped` keeps its frames.
  if (nowMs >= m_lastEndMs) halt();
  Q_EMIT stepped();
}

qint64 ItemFades::nextFrameInMs(qint64) const {
  return Motion::kFrameMs;
}

void ItemFades::settle() {
  std::fill(m_startMs.begin(), m_startMs.end(), kAtRest);
  halt();
  Q_EMIT stepped();
}

}  // namespace keystrel::shell::ui
