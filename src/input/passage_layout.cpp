/*
 * Works out which part of a long passage is shown, how its words break into lines and how far to
 * scroll. The offset from passageWindowStart feeds layoutPassage; lineOf then searches the lines
 * it built to turn a cursor into a line number, from which passageScrollTop gets the scroll
 * offset.
 */
#include "input/passage_layout.h"

#include <algorithm>
#include <cmath>

namespace keystrel::input {

int passageWindowStart(int cursor) {
  // Integer division drops the remainder: cursor 2699 gives 1499 / 1500 * 1500 = 0, cursor 2700
  // gives 1500.
  return std::max(0, cursor - kWindowKeepBehind) / kWindowStep * kWindowStep;
}

int PassageLayout::lineOf(int offset) const {
  if (lines.isEmpty()) return 0;
  // First line whose end lies beyond the offset.
  const auto it =
      std::upper_bound(lines.cbegin(), lines.cend(), offset,
                       [](int value, const PassageLine& line) { return value < line.end; });
  if (it == lines.cend()) return static_cast<int>(lines.size()) - 1;
  return static_cast<int>(it - lines.cbegin());
}

PassageLayout layoutPassage(const QList<Word>& words, int windowStart, int columns) {
  PassageLayout layout;
  layout.windowStart = windowStart;
  layout.columns = std::max(1, columns);

  // Words come in text order, so the first one to end after the window start is found by search.
  const auto first =
      std::upper_bound(words.cbegin(), words.cend(), windowStart,
                       [](int value, const Word& word) { return value < word.end(); });
  int used = 0;
  for (auto it = first; it != words.cend(); ++it) {
    const int length = static_cast<int>(it->text.size());
    const int fitting = it->text.endsWith(QLatin1Char(' ')) ? length - 1 : length;
    // used counts trailing spaces but fitting does not. With 10 columns, "hello " and "you " bring
    // used to 10, and "a " then starts a new line because 10 + 1 > 10.
    if (layout.lines.isEmpty() || (used > 0 && used + fitting > layout.columns)) {
      layout.lines.append({it->start, it->start});
      used = 0;
    }
    layout.lines.last().end = it->end();
    used += length;
  }
  return layout;
}

double passageScrollTop(int caretLine, double lineHeight) {
  return std::max(0.0, (caretLine - 1) * lineHeight);
}

bool passageScrollShouldMove(double current, double target) {
  return std::abs(target - current) > kScrollDeadZonePx;
}

}  // namespace keystrel::input
