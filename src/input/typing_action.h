#pragma once

#include <QString>

namespace keystrel::input {

// What one keystroke asks of a typing session.
struct TypingAction {
  enum class Kind { Backspace, Character };

  Kind kind = Kind::Character;
  QString character;  // one code point, for Character

  static TypingAction backspace() { return {Kind::Backspace, {}}; }
  static TypingAction typed(const QString& character) { return {Kind::Character, character}; }

  bool operator==(const TypingAction&) const = default;
};

}  // namespace keystrel::input
