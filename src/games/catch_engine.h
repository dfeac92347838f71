#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include <QList>
#include <QString>

#include "core/timers.h"
#include "course/key_stats.h"
#include "course/key_stats_recorder.h"
#include "games/catch_round.h"
#include "games/challenge_bests.h"
#include "games/difficulty_window.h"
#include "games/game_cues.h"
#include "games/game_services.h"
#include "games/game_sound.h"
#include "games/stopwatch.h"
#include "keyboard/key_target.h"

namespace keystrel::core {
class Clock;
class RandomSource;
}  // namespace keystrel::core
namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::games {

// One round of Catch the Letter at a time: targets fall one after another, typed keys catch
// them, landings cost the streak and perhaps a life, and the round ends with a level or
// Challenge result. A view reads `state()` and the clocks after each `onChanged`, drives
// `tick()` from its display frames, and forwards typed characters to `handleKey`.
class CatchEngine {
 public:
  // The save's bests a finished round is compared with.
  struct Bests {
    double level = 0;  // the best score of any level round
    ChallengeBests challenge;
  };
  using Services = GameServices;
  // Once per finished round, with the key statistics it recorded.
  using OnComplete = std::function<void(const CatchResult&, const course::KeyStatsMap&)>;

  CatchEngine(Services services, Bests bests, PlayGameSound play, OnComplete onComplete);
  CatchEngine(const CatchEngine&) = delete;
  CatchEngine& operator=(const CatchEngine&) = delete;

  // Called after every change the view shows (not for the clocks, which a view reads itself).
  void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }
  // The screen hands over the bests after storing a result, for the next round to beat.
  void setBests(const Bests& bests) { m_bests = bests; }

  // Begins a new round, dropping everything of the one before.
  void start(const CatchSession& session);
  void restart();
  void pause();
  void resume();
  // Ends a Challenge early, playing or paused; nothing for a level round.
  void finish();
  // One typed character; ignored unless a target is on show and the round is playing.
  void handleKey(const QString& character);
  // The current target has landed; counts only while it is falling in a playing round.
  void handleGround();
  // From the view's display frames: reports the landing on the first frame at or after the
  // fall time.
  void tick();

  const CatchState& state() const { return m_state; }
  // Playing time so far, pauses left out.
  qint64 elapsedMs() const { return m_cues.elapsedMs(); }
  // How far the current target has fallen in time, 0 to 1; `dropFraction` gives its height.
  double fallProgress() const;
  // The key of the target's next character on the current layout; none without one.
  std::optional<keyboard::KeyTarget> currentHint() const;
  // This round's keystrokes, for the learning record once the round has ended.
  const course::KeyStatsMap& keyStats() const { return m_recorder.snapshot(); }
  // The key just pressed, lit on the keyboard with its feedback.
  const std::optional<QString>& pressedCode() const { return m_cues.pressedCode(); }
  const std::optional<keyboard::PressFeedback>& pressFeedback() const {
    return m_cues.pressFeedback();
  }
  // The streak milestone while it is celebrated.
  const std::optional<int>& milestone() const { return m_cues.milestone(); }

 private:
  struct MoodStep {
    qint64 afterMs;
    RabbitMood mood;
  };

  const keyboard::KeyboardLayout& layout() const;
  const CatchLevelSession* levelSession() const;
  const CatchChallengeSession* challengeSession() const;
  GameCounts counts() const;

  void startPlayingClock();
  void setMood(RabbitMood mood, std::initializer_list<MoodStep> then = {});

  void spawn();
  std::optional<QString> nextText();
  int fallMsFor(const QString& text) const;
  void catchTarget();
  void advance();
  void endRound();
  void play(GameSound sound);
  void changed();

  Services m_services;
  Bests m_bests;
  PlayGameSound m_play;
  OnComplete m_onComplete;
  std::function<void()> m_onChanged;

  CatchState m_state;
  GameCues m_cues;
  Stopwatch m_fall;
  DifficultyWindow m_window;
  course::KeyStatsRecorder m_recorder;
  std::optional<QString> m_previous;
  int m_lastTargetId = 0;
  QList<core::Timers::Id> m_moodTimers;
};

}  // namespace keystrel::games
