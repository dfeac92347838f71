#pragma once

#include <QtGlobal>

#include "input/accuracy.h"
#include "input/typing_state.h"

namespace keystrel::typing {

struct LiveStats {
  int wpm = 0;
  int rawWpm = 0;
  double accuracy = 100.0;  // 0 to 100, not rounded

  bool operator==(const LiveStats&) const = default;
};

// Whole words per minute, five characters to the word, halves rounded up.
int wordsPerMinute(qint64 characters, double elapsedMs);

// The accuracy formula is shared with the exercise session, so it lives with the engine.

LiveStats liveStats(const input::TypingProgress& progress, double elapsedMs);

}  // namespace keystrel::typing
