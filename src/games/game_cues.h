#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/timers.h"
#include "games/game_timer_queue.h"
#include "games/stopwatch.h"
#include "keyboard/key_flash.h"

namespace keystrel::core {
class Clock;
}

namespace keystrel::games {

// The timed side of a game round, the same in both games: tasks on the round's pausable
// timers that report a change when they run, the flash of the key just pressed, the streak
// milestone on show, and the playing clock with the end of a timed session.
class GameCues {
 public:
  // `changed` runs after each cue that fires by itself.
  GameCues(const core::Clock& clock, core::Timers& timers, qint64 flashMs, qint64 milestoneMs,
           std::function<void()> changed);
  GameCues(const GameCues&) = delete;
  GameCues& operator=(const GameCues&) = delete;

  // A new round: every timer of the last one dropped, the clock back at 0, nothing lit.
  void reset();
  // The end of a round: the clock stopped, every timer dropped, nothing lit.
  void end();
  // Holds the clock and every timer; resuming runs the clock on and the held timers due.
  void pause();
  void resume();

  // Runs `task` after `delayMs` of playing time, then reports the change.
  core::Timers::Id later(qint64 delayMs, std::function<void()> task);
  void cancel(core::Timers::Id id);

  // Starts the playing clock. With a limit, `onTimeUp` runs once the playing time reaches it,
  // pauses left out.
  void startClock(std::optional<qint64> limitMs, std::function<void()> onTimeUp);
  qint64 elapsedMs() const { return m_playing.elapsedMs(); }

  void flashKey(const QString& code, bool correct);
  const std::optional<QString>& pressedCode() const { return m_flash.pressedCode(); }
  const std::optional<keyboard::PressFeedback>& pressFeedback() const { return m_flash.feedback(); }

  // Shows the streak's milestone for its own full time, whatever was left of the one before.
  void showMilestone(int streak);
  const std::optional<int>& milestone() const { return m_milestone; }

 private:
  void armEnd();
  void dropAll();

  GameTimerQueue m_timers;
  keyboard::KeyFlash m_flash;
  Stopwatch m_playing;
  qint64 m_milestoneMs;
  std::function<void()> m_changed;
  std::optional<qint64> m_limitMs;
  std::function<void()> m_onTimeUp;
  std::optional<core::Timers::Id> m_endTimer;
  std::optional<core::Timers::Id> m_milestoneTimer;
  std::optional<int> m_milestone;
};

}  // namespace keystrel::games
