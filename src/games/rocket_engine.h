#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QString>

#include "core/timers.h"
#include "course/key_stats.h"
#include "course/key_stats_recorder.h"
#include "games/challenge_bests.h"
#include "games/difficulty_window.h"
#include "games/game_cues.h"
#include "games/game_services.h"
#include "games/game_sound.h"
#include "games/rocket_flight.h"
#include "games/stopwatch.h"
#include "keyboard/key_target.h"

namespace keystrel::games {

// One Rocket Typing flight at a time: a countdown, then one target at a time, every right key
// a boost, three checkpoints on the way, and a stage or Challenge result at the end. A view
// reads `state()` and `elapsedMs()` after each `onChanged` and forwards typed characters to
// `handleKey`; nothing falls, so there is nothing to tick.
class RocketEngine {
 public:
  // The save's bests a finished flight is compared with.
  struct Bests {
    double stage = 0;  // the best score of any stage flight
    ChallengeBests challenge;
  };
  using Services = GameServices;
  // Once per finished flight, with the key statistics it recorded.
  using OnComplete = std::function<void(const RocketResult&, const course::KeyStatsMap&)>;

  RocketEngine(Services services, Bests bests, PlayGameSound play, OnComplete onComplete);
  RocketEngine(const RocketEngine&) = delete;
  RocketEngine& operator=(const RocketEngine&) = delete;

  // Called after every change the view shows (not for the playing time).
  void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }
  // The screen hands over the bests after storing a result, for the next flight to beat.
  void setBests(const Bests& bests) { m_bests = bests; }

  // Begins a new flight with its countdown, dropping everything of the one before.
  void start(const RocketSession& session);
  void restart();
  // Only while playing: the countdown runs on.
  void pause();
  void resume();
  // Ends a Challenge early, playing or paused; nothing for a stage flight.
  void finish();
  // One typed character; ignored unless playing with a target on show.
  void handleKey(const QString& character);

  const RocketState& state() const { return m_state; }
  // Playing time so far: the countdown and pauses left out.
  qint64 elapsedMs() const { return m_cues.elapsedMs(); }
  // The key of the target's next character on the current layout; none without one.
  std::optional<keyboard::KeyTarget> currentHint() const;
  // This flight's keystrokes, for the learning record once it has ended.
  const course::KeyStatsMap& keyStats() const { return m_recorder.snapshot(); }
  // The key just pressed, lit on the keyboard with its feedback.
  const std::optional<QString>& pressedCode() const { return m_cues.pressedCode(); }
  const std::optional<keyboard::PressFeedback>& pressFeedback() const {
    return m_cues.pressFeedback();
  }
  // The streak milestone while it is celebrated.
  const std::optional<int>& milestone() const { return m_cues.milestone(); }

 private:
  const RocketStageSession* stageSession() const;
  const RocketChallengeSession* challengeSession() const;
  GameCounts counts() const;
  int nextId() { return ++m_lastId; }

  void startPlayingClock();
  void pulse(RocketPulseKind kind);

  void launch();
  void nextTarget();
  std::optional<QString> nextText();
  void wrongKey();
  void completeTarget();
  void moveOnInStage(const RocketStageSession& stage);
  void moveOnInChallenge(const RocketChallengeSession& challenge);
  void passCheckpoint(const RocketStageSession& stage, int reached);
  void endFlight();
  void play(GameSound sound);
  void changed();

  Services m_services;
  Bests m_bests;
  PlayGameSound m_play;
  OnComplete m_onComplete;
  std::function<void()> m_onChanged;

  RocketState m_state;
  GameCues m_cues;
  DifficultyWindow m_window;
  course::KeyStatsRecorder m_recorder;
  std::optional<QString> m_previous;
  bool m_lifeLostOnTarget = false;
  int m_lastId = 0;
  std::optional<core::Timers::Id> m_checkpointTimer;
};

}  // namespace keystrel::games
