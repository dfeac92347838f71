#pragma once

#include <optional>

#include <QString>

namespace keystrel::keyboard {

// Which of a key's two characters is a dead key: it types nothing by itself but puts an
// accent on the next character.
enum class DeadKey { Lower, Upper, Both };

enum class KeyIcon { Backspace, Enter, Shift, Command };

// The two cells of a tall Enter are drawn as one key: the upper cell joins down, the lower
// cell (EnterLower) joins up.
enum class KeyJoin { Down, Up };

struct KeyDefinition {
  QString code;
  QString lower;  // typed without modifiers; empty on modifier keys
  QString upper;  // typed with Shift; empty when the key has none, and on modifier keys
  QString label;  // printed on the key
  std::optional<QString> shiftLabel;  // the small second legend, as "!" on the 1 key
  std::optional<QString> altGr;
  std::optional<DeadKey> dead;
  bool homeBump = false;
  int units = 4;
  bool modifier = false;
  std::optional<KeyIcon> icon;
  std::optional<KeyJoin> join;

  bool lowerIsDead() const { return dead == DeadKey::Lower || dead == DeadKey::Both; }
  bool upperIsDead() const { return dead == DeadKey::Upper || dead == DeadKey::Both; }

  bool operator==(const KeyDefinition&) const = default;
};

}  // namespace keystrel::keyboard
