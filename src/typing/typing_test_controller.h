#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "core/timers.h"
#include "course/key_stats.h"
#include "course/keystroke_path.h"
#include "input/typing_input_driver.h"
#include "input/typing_state.h"
#include "keyboard/key_flash.h"
#include "keyboard/key_state.h"
#include "keyboard/key_target.h"
#include "typing/passage_stream.h"
#include "typing/test_result.h"
#include "typing/text_difficulty.h"

namespace keystrel::core {
class Clock;
class RandomSource;
class WallClock;
}  // namespace keystrel::core
namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::typing {

// How often the running clock is read.
inline constexpr qint64 kTestTickMs = 250;

// One timed test on an endless passage: the attempt, its clock, the refilling of the text,
// the key flash and the finish. Any change of length, difficulty or layout starts afresh.
class TypingTestController {
 public:
  struct Services {
    const core::Clock& clock;
    core::Timers& timers;
    core::RandomSource& random;
    const core::WallClock& wallClock;
  };
  struct Settings {
    int lengthSeconds = 60;
    TextDifficulty difficulty = TextDifficulty::Mixed;
    const keyboard::KeyboardLayout* layout = nullptr;  // the default layout when null
  };
  using OnFinish = std::function<void(const TestResult&, const course::KeyStatsMap&)>;
  using KeySound = std::function<void(bool matched)>;

  TypingTestController(Services services, Settings settings, OnFinish onFinish,
                       KeySound keySound = {});
  ~TypingTestController();
  TypingTestController(const TypingTestController&) = delete;
  TypingTestController& operator=(const TypingTestController&) = delete;

  // Called after every change the screen shows.
  void setOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

  void restart();
  // Each restarts, even with the same value, as the learner asked for a new attempt.
  void setLength(int seconds);
  void setDifficulty(TextDifficulty difficulty);
  void setLayout(const keyboard::KeyboardLayout& layout);

  input::TypingInputDriver& driver() { return m_driver; }
  void apply(const input::TypingAction& action);

  int testId() const { return m_testId; }
  const input::TypingState& state() const { return m_state; }
  input::TypingStatus status() const { return m_state.status; }
  int errors() const { return m_state.progress.errors; }
  int lengthSeconds() const { return m_settings.lengthSeconds; }
  TextDifficulty difficulty() const { return m_settings.difficulty; }
  const keyboard::KeyboardLayout& layout() const;

  int wpm() const;
  int rawWpm() const;
  double accuracy() const;
  qint64 remainingMs() const;
  double progressRatio() const;
  // min(length, now − start): the elapsed time between ticks, 0 before the start.
  qint64 elapsedNowMs() const;

  std::optional<keyboard::KeyTarget> hint() const;
  const std::optional<QString>& pressedCode() const { return m_keystrokes.flash().pressedCode(); }
  const std::optional<keyboard::PressFeedback>& pressFeedback() const {
    return m_keystrokes.flash().feedback();
  }
  const std::optional<TestResult>& result() const { return m_result; }

 private:
  void startAttempt();
  void startClock();
  void tick();
  void finish(qint64 elapsedMs);
  void stopTimers();
  void changed();
  qint64 lengthMs() const { return qint64{m_settings.lengthSeconds} * 1000; }

  Services m_services;
  Settings m_settings;
  OnFinish m_onFinish;
  std::function<void()> m_onChanged;
  input::TypingInputDriver m_driver;
  course::KeystrokePath m_keystrokes;

  int m_testId = 0;
  input::TypingState m_state;
  std::unique_ptr<PassageStream> m_stream;
  std::optional<TestResult> m_result;
  std::optional<qint64> m_startMs;
  qint64 m_tickElapsedMs = 0;
  std::optional<core::Timers::Id> m_tickTimer;
};

}  // namespace keystrel::typing
