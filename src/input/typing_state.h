#pragma once

#include <optional>

#include <QString>

namespace keystrel::input {

enum class TypingStatus { Idle, Running, Finished };

struct TypingProgress {
  QString statusString;
  int cursor = 0;
  int keystrokes = 0;  // judged characters; backspaces never count
  int errors = 0;      // judged characters that did not match, even if erased later
  int correct = 0;     // positions before the cursor marked correct
  int incorrect = 0;   // positions before the cursor marked incorrect

  bool operator==(const TypingProgress&) const = default;
};

struct TypingState {
  QString text;  // only ever grows, by appending
  TypingStatus status = TypingStatus::Idle;
  TypingProgress progress;

  bool operator==(const TypingState&) const = default;
};

enum class Outcome { Correct, Wrong };

struct TypingStep {
  TypingState state;
  std::optional<Outcome> outcome;  // none when the keystroke was ignored
};

TypingState createTypingState(const QString& text);
TypingStep typeCharacter(const TypingState& state, const QString& typed);
TypingState applyBackspace(const TypingState& state);
TypingState extendText(const TypingState& state, const QString& longerText);
bool isComplete(const TypingState& state);
TypingState finishTyping(const TypingState& state);

}  // namespace keystrel::input
