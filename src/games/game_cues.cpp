/*
 * Drives the timed effects of a game round from one pausable queue: delayed tasks, the key flash,
 * the milestone and the end of a timed session. Tasks started through later() report a change
 * after they run. The end timer is treated apart: pausing cancels it, and resuming arms it again
 * from the playing clock.
 */
#include "games/game_cues.h"

#include <algorithm>

namespace keystrel::games {

// An empty callback is replaced by one that does nothing, so m_changed can be called untested.
// m_flash is built on m_timers, which must stay declared before it.
GameCues::GameCues(const core::Clock& clock, core::Timers& timers, qint64 flashMs,
                   qint64 milestoneMs, std::function<void()> changed)
    : m_timers(clock, timers)
    , m_flash(
          m_timers, [this] { m_changed(); }, flashMs)
    , m_playing(clock)
    , m_milestoneMs(milestoneMs)
    , m_changed(changed ? std::move(changed) : [] {}) {}

void GameCues::dropAll() {
  m_timers.clear();
  m_endTimer.reset();
  m_milestoneTimer.reset();
  // Their timers went with the rest, so nothing else would put them out.
  m_flash.clear();
  m_milestone.reset();
}

void GameCues::reset() {
  dropAll();
  m_playing.reset();
  m_limitMs.reset();
  m_onTimeUp = nullptr;
}

void GameCues::end() {
  m_playing.stop();
  dropAll();
}

void GameCues::pause() {
  m_playing.stop();
  // armEnd works out the rest on resuming: 45000 ms played of 120000 leaves 75000.
  if (m_endTimer) m_timers.cancel(*m_endTimer);
  m_endTimer.reset();
  m_timers.pause();
}

void GameCues::resume() {
  m_playing.start();
  armEnd();
  m_timers.resume();
}

core::Timers::Id GameCues::later(qint64 delayMs, std::function<void()> task) {
  return m_timers.start(delayMs, [this, task = std::move(task)] {
    task();
    m_changed();
  });
}

void GameCues::cancel(core::Timers::Id id) {
  m_timers.cancel(id);
}

void GameCues::startClock(std::optional<qint64> limitMs, std::function<void()> onTimeUp) {
  m_limitMs = limitMs;
  m_onTimeUp = std::move(onTimeUp);
  m_playing.start();
  armEnd();
}

void GameCues::armEnd() {
  if (!m_limitMs) return;
  m_endTimer = later(std::max<qint64>(0, *m_limitMs - elapsedMs()), [this] {
    // Forgotten before the callback runs, so a pause from inside it has no spent timer to cancel.
    m_endTimer.reset();
    if (m_onTimeUp) m_onTimeUp();
  });
}

void GameCues::flashKey(const QString& code, bool correct) {
  m_flash.flash(code, correct ? keyboard::PressFeedback::Correct : keyboard::PressFeedback::Wrong);
}

void GameCues::showMilestone(int streak) {
  // Otherwise the older timer would put out the new milestone early.
  if (m_milestoneTimer) m_timers.cancel(*m_milestoneTimer);
  m_milestone = streak;
  m_milestoneTimer = later(m_milestoneMs, [this] {
    m_milestoneTimer.reset();
    m_milestone.reset();
  });
}

}  // namespace keystrel::games
