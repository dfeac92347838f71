/*
 * Counts each keystroke under the key that was expected, not the one pressed, and names the
 * mistake when it can. A character that no key on the layout types is not counted at all.
 */
#include "course/key_stats_recorder.h"

#include "keyboard/character_targets.h"

namespace keystrel::course {

KeyStatsRecorder::KeyStatsRecorder(KeyStatsMap initial) : m_stats(std::move(initial)) {}

void KeyStatsRecorder::record(const QString& expected, bool correct,
                              const std::optional<QString>& typed,
                              const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::KeyTarget> target = keyboard::targetForCharacter(expected, layout);
  if (!target) return;
  KeyStats& stats = m_stats[target->key];
  stats.attempts += 1;
  if (correct) {
    stats.correct += 1;
    return;
  }
  // A wrong keystroke with no known character still counts as an attempt, only without a named
  // mistake.
  if (!typed) return;
  if (const std::optional<QString> name = mistakeName(expected, *typed, layout))
    stats.mistakes[*name] += 1;
}

void KeyStatsRecorder::reset() {
  m_stats = {};
}

std::optional<QString> mistakeName(const QString& expected, const QString& typed,
                                   const keyboard::KeyboardLayout& layout) {
  const std::optional<keyboard::KeyTarget> wanted = keyboard::targetForCharacter(expected, layout);
  const std::optional<keyboard::KeyTarget> pressed = keyboard::targetForCharacter(typed, layout);
  if (!wanted || !pressed) return std::nullopt;
  // The physical key is compared before its modifiers. On a US layout, typing "s" for "A" is filed
  // as "s", and typing "a" for "A" as a case mistake.
  if (wanted->code != pressed->code) return pressed->key;
  if (wanted->shift != pressed->shift || wanted->altGr != pressed->altGr) return kCaseMistake;
  return std::nullopt;
}

}  // namespace keystrel::course
