#pragma once

#include <optional>

#include <QString>

#include "course/key_stats.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {

// One running activity's keystrokes, handed to the learning record once when it ends.
class KeyStatsRecorder {
 public:
  // Starts from a copy of the statistics, as a resumed lesson does from its checkpoint.
  explicit KeyStatsRecorder(KeyStatsMap initial = {});

  // Counts one judged keystroke under the key of the expected character, with the mistake
  // made when it was wrong and the typed character is known. A character the layout cannot
  // type is not counted at all.
  void record(const QString& expected, bool correct,
              const std::optional<QString>& typed = std::nullopt,
              const keyboard::KeyboardLayout& layout = keyboard::defaultLayout());

  const KeyStatsMap& snapshot() const { return m_stats; }
  void reset();

 private:
  KeyStatsMap m_stats;
};

// What a wrong keystroke is filed as: the key pressed instead, `kCaseMistake` for the right
// key with the wrong Shift or AltGr, or none when either character has no key.
std::optional<QString> mistakeName(const QString& expected, const QString& typed,
                                   const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::course
