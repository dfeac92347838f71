#pragma once

#include <QtGlobal>

#include "typing/typing_state.h"

namespace keystrel::typing {

struct LiveStats {
  int wpm = 0;
  int rawWpm = 0;
  double accuracy = 100.0;  // 0 to 100, not rounded

  bool operator==(const LiveStats&) const = default;
};

// Whole words per minute, five characters to the word, halves rounded up.
int wordsPerMinute(qint64 characters, double elapsedMs);

// good / total as a percentage in 0..100, not rounded; 100 when nothing was typed.
double accuracyPercent(double good, double total);

LiveStats liveStats(const TypingProgress& progress, double elapsedMs);

}  // namespace keystrel::typing
