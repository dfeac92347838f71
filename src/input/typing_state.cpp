/*
 * Moves a typing session forward by value: each transition takes a state and returns the next,
 * leaving its argument untouched. The first judged character turns Idle into Running, and
 * finishTyping turns Running into Finished, after which typing and backspace change nothing. The
 * status string grows together with the text, so one position indexes both.
 */
#include "input/typing_state.h"

#include "input/character_status.h"
#include "input/normalise_character.h"

namespace keystrel::input {

TypingState createTypingState(const QString& text) {
  TypingState state;
  state.text = text;
  state.progress.statusString = pendingStatusString(text.size());
  return state;
}

TypingStep typeCharacter(const TypingState& state, const QString& typed) {
  if (state.status == TypingStatus::Finished) return {state, std::nullopt};
  const int cursor = state.progress.cursor;
  if (state.text.isEmpty() || cursor >= state.text.size()) return {state, std::nullopt};

  // The target is compared as it stands; only what was typed is normalised.
  const QString expected(state.text.at(cursor));
  // The text has to hold plain characters already: a typed U+2019 becomes an apostrophe here and
  // matches only that.
  const bool matched = normaliseCharacter(typed) == expected;

  TypingStep step{state, matched ? Outcome::Correct : Outcome::Wrong};
  TypingProgress& progress = step.state.progress;
  step.state.status = TypingStatus::Running;
  progress.statusString =
      setStatusAt(progress.statusString, cursor,
                  matched ? CharacterStatus::Correct : CharacterStatus::Incorrect);
  progress.cursor = cursor + 1;
  progress.keystrokes += 1;
  if (matched) {
    progress.correct += 1;
  } else {
    progress.errors += 1;
    progress.incorrect += 1;
  }
  return step;
}

TypingState applyBackspace(const TypingState& state) {
  if (state.status == TypingStatus::Finished || state.progress.cursor <= 0) return state;
  TypingState next = state;
  TypingProgress& progress = next.progress;
  const int position = progress.cursor - 1;
  // Read before the mark is overwritten, since it decides which count goes down. The keystrokes
  // and errors stay: a wrong key, a backspace and the right key leave keystrokes 2, errors 1,
  // correct 1, incorrect 0.
  const bool wasCorrect = statusAt(progress.statusString.at(position)) == CharacterStatus::Correct;
  progress.statusString = setStatusAt(progress.statusString, position, CharacterStatus::Pending);
  progress.cursor = position;
  if (wasCorrect) {
    progress.correct -= 1;
  } else {
    progress.incorrect -= 1;
  }
  return next;
}

TypingState extendText(const TypingState& state, const QString& longerText) {
  // Only a true continuation is taken, so the cursor and the marks already made still refer to the
  // same characters.
  if (longerText.size() <= state.text.size() || !longerText.startsWith(state.text)) return state;
  TypingState next = state;
  next.progress.statusString += pendingStatusString(longerText.size() - state.text.size());
  next.text = longerText;
  return next;
}

bool isComplete(const TypingState& state) {
  return !state.text.isEmpty() && state.progress.cursor >= state.text.size();
}

TypingState finishTyping(const TypingState& state) {
  // An Idle session stays Idle; only a running one can finish.
  if (state.status != TypingStatus::Running) return state;
  TypingState next = state;
  next.status = TypingStatus::Finished;
  return next;
}

}  // namespace keystrel::input
