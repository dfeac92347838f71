/*
 * Runs one typed character through the typing engine and, once it is judged, passes the result to
 * the sound callback, the key flash and the recorder, in that order. The caller owns the typing
 * state, which is replaced only when the engine gives an outcome. The hint for the next key reads
 * the same cursor through the same helper, so both agree on which character is expected.
 */
#include "course/keystroke_path.h"

#include <utility>

#include "input/normalise_character.h"
#include "keyboard/character_targets.h"

namespace keystrel::course {
namespace {

// Gives none for a cursor outside the text: with a text of 5 characters, cursors 0 to 4 give one
// and 5 does not.
std::optional<QString> characterAtCursor(const input::TypingState& state) {
  const int cursor = state.progress.cursor;
  if (cursor < 0 || cursor >= state.text.size()) return std::nullopt;
  return QString(state.text.at(cursor));
}

}  // namespace

KeystrokePath::KeystrokePath(core::Timers& timers, KeySound keySound,
                             std::function<void()> onFlashCleared)
    : m_keySound(std::move(keySound)), m_flash(timers, std::move(onFlashCleared)) {}

std::optional<input::Outcome> KeystrokePath::typeCharacter(input::TypingState& state,
                                                           const QString& typed,
                                                           const keyboard::KeyboardLayout& layout) {
  // Read before the state is replaced below, since the new cursor may already stand on another
  // character and the keystroke would then be counted under the wrong key.
  const std::optional<QString> expected = characterAtCursor(state);
  input::TypingStep step = input::typeCharacter(state, typed);
  if (!step.outcome || !expected) return std::nullopt;
  state = std::move(step.state);

  const bool matched = *step.outcome == input::Outcome::Correct;
  if (m_keySound) m_keySound(matched);
  // Lights the key that was pressed, not the one expected; a character with no key on this layout
  // lights nothing but still reaches the recorder.
  if (const auto target = keyboard::targetForCharacter(typed, layout))
    m_flash.flash(target->code,
                  matched ? keyboard::PressFeedback::Correct : keyboard::PressFeedback::Wrong);
  m_recorder.record(*expected, matched, input::normaliseCharacter(typed), layout);
  return step.outcome;
}

std::optional<keyboard::KeyTarget> nextKeyHint(const input::TypingState& state,
                                               const keyboard::KeyboardLayout& layout) {
  if (state.status == input::TypingStatus::Finished) return std::nullopt;
  const std::optional<QString> expected = characterAtCursor(state);
  if (!expected) return std::nullopt;
  return keyboard::targetForCharacter(*expected, layout);
}

}  // namespace keystrel::course
