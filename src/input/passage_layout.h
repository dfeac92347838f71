#pragma once

#include <QList>

#include "input/words.h"

namespace keystrel::input {

// How far behind the cursor the shown passage reaches, and how much is dropped at a time:
// the window start only moves in whole steps, so the text does not jump on every keystroke.
inline constexpr int kWindowKeepBehind = 1200;
inline constexpr int kWindowStep = 1500;
inline constexpr double kScrollDeadZonePx = 2.0;

// Offset from which words are shown: floor(max(0, cursor - 1200) / 1500) * 1500.
int passageWindowStart(int cursor);

struct PassageLine {
  int start = 0;  // text offsets, [start, end)
  int end = 0;

  bool operator==(const PassageLine&) const = default;
};

// The shown part of a passage broken into lines of a monospaced font.
struct PassageLayout {
  int windowStart = 0;
  int columns = 1;
  QList<PassageLine> lines;

  // The line that holds the character at offset (the last line for the end of the text).
  int lineOf(int offset) const;
};

// Breaks the words that end after windowStart into lines of at most `columns` characters.
// A word is never split: one longer than a line stands alone on its line. The space that
// ends a word may hang past the edge, as it does in running text.
PassageLayout layoutPassage(const QList<Word>& words, int windowStart, int columns);

// The scroll offset that puts the caret's line second from the top (never below 0).
double passageScrollTop(int caretLine, double lineHeight);

// Small differences are left alone so the passage does not shiver.
bool passageScrollShouldMove(double current, double target);

}  // namespace keystrel::input
