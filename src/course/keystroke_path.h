#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "course/key_stats_recorder.h"
#include "input/typing_state.h"
#include "keyboard/key_flash.h"
#include "keyboard/key_target.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}

namespace keystrel::course {

// What every typing activity does with one typed character: judge it through the typing
// engine, play its key sound, count it under the expected character's key and light the key
// as typed with the outcome. The typing test and the exercise session both go through here.
class KeystrokePath {
 public:
  using KeySound = std::function<void(bool matched)>;

  // onFlashCleared runs when a lit key goes dark, so the owner can redraw.
  KeystrokePath(core::Timers& timers, KeySound keySound, std::function<void()> onFlashCleared);

  // Judges the typed character at the state's cursor and updates the state; none when the
  // engine ignored the keystroke (the end of the text, a finished state), which then has no
  // sound, no flash and no count.
  std::optional<input::Outcome> typeCharacter(input::TypingState& state, const QString& typed,
                                              const keyboard::KeyboardLayout& layout);

  KeyStatsRecorder& recorder() { return m_recorder; }
  const KeyStatsRecorder& recorder() const { return m_recorder; }
  keyboard::KeyFlash& flash() { return m_flash; }
  const keyboard::KeyFlash& flash() const { return m_flash; }

 private:
  KeySound m_keySound;
  KeyStatsRecorder m_recorder;
  keyboard::KeyFlash m_flash;
};

// The key of the character at the cursor, for the hand guide; none when the state is finished
// or the cursor is at the end of its text.
std::optional<keyboard::KeyTarget> nextKeyHint(const input::TypingState& state,
                                               const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::course
