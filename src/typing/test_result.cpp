#include "typing/test_result.h"

#include <algorithm>

#include "core/random_source.h"
#include "core/rounding.h"
#include "typing/speed_and_accuracy.h"

namespace keystrel::typing {

TestResult buildTestResult(const TypingProgress& progress, double elapsedMs, int lengthSeconds,
                           const QString& id, const QString& date) {
  const double elapsed = std::max(1.0, elapsedMs);
  const double accuracy =
      accuracyPercent(progress.keystrokes - progress.errors, progress.keystrokes);
  return {id,
          date,
          lengthSeconds,
          core::roundHalfUp(elapsed / 100.0) / 10.0,
          wordsPerMinute(progress.correct, elapsed),
          core::roundHalfUp(accuracy * 10.0) / 10.0,
          progress.keystrokes,
          progress.correct,
          progress.errors};
}

QString newResultId(core::RandomSource& random) {
  return core::uuidV4(random);
}

}  // namespace keystrel::typing
