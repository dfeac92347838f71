/*
 * Works out speed and the live figures from progress counts and elapsed time.
 */
#include "typing/speed_and_accuracy.h"

#include <cmath>

#include "core/rounding.h"

namespace keystrel::typing {

int wordsPerMinute(qint64 characters, double elapsedMs) {
  // Written as a negated test so that a NaN time also gives 0.
  if (!(elapsedMs > 0) || characters <= 0) return 0;
  const double minutes = elapsedMs / 60000.0;
  const double speed = core::roundHalfUp(static_cast<double>(characters) / 5.0 / minutes);
  // A tiny elapsed time can push the speed past the int range, where the cast would be undefined.
  if (!std::isfinite(speed) || speed > 2147483647.0) return 0;
  return static_cast<int>(speed);
}

LiveStats liveStats(const input::TypingProgress& progress, double elapsedMs) {
  return {wordsPerMinute(progress.correct, elapsedMs),
          wordsPerMinute(progress.keystrokes, elapsedMs),
          input::accuracyPercent(progress.keystrokes - progress.errors, progress.keystrokes)};
}

}  // namespace keystrel::typing
