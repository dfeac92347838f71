#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "core/timers.h"
#include "keyboard/key_state.h"

namespace keystrel::keyboard {

// How long a pressed key stays lit on the on-screen keyboard of the lessons and the test.
inline constexpr qint64 kKeyFlashMs = 110;

// The key just pressed, lit with its feedback until `durationMs` after the latest press. Its
// time runs on the timers it is given: a game passes its round's timers, which hold the
// flash while the round is paused.
class KeyFlash {
 public:
  // `onCleared` runs when the flash goes out by itself.
  KeyFlash(core::Timers& timers, std::function<void()> onCleared, qint64 durationMs = kKeyFlashMs);
  ~KeyFlash();
  KeyFlash(const KeyFlash&) = delete;
  KeyFlash& operator=(const KeyFlash&) = delete;

  // A new press restarts the time.
  void flash(const QString& code, std::optional<PressFeedback> feedback = std::nullopt);
  void clear();

  const std::optional<QString>& pressedCode() const { return m_code; }
  const std::optional<PressFeedback>& feedback() const { return m_feedback; }

 private:
  void cancelTimer();

  core::Timers& m_timers;
  std::function<void()> m_onCleared;
  qint64 m_durationMs;
  std::optional<QString> m_code;
  std::optional<PressFeedback> m_feedback;
  std::optional<core::Timers::Id> m_timer;
};

}  // namespace keystrel::keyboard
