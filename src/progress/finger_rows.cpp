/*
 * Adds up key statistics by the finger that types each key, then derives hand totals and the
 * weakest finger from those rows, so fingerRows has to run first. Accuracy is worked out from
 * summed counts and not averaged over keys: 5 right of 10 on one key and 90 of 90 on another give
 * 95%, not 75%.
 */
#include "progress/finger_rows.h"

#include <array>

#include "progress/key_counts.h"
#include "progress/key_finger.h"

namespace keystrel::progress {
namespace {

double accuracyOf(double attempts, double wrong) {
  return attempts > 0 ? (attempts - wrong) / attempts * 100 : 100;
}

}  // namespace

QList<FingerRow> fingerRows(const course::KeyStatsMap& stats,
                            const keyboard::KeyboardLayout& layout) {
  struct Sums {
    double attempts = 0;
    double correct = 0;
  };
  // Indexed by the finger's enum value, so the values must stay within 0 and the size of kFingers
  // less one.
  std::array<Sums, keyboard::kFingers.size()> sums{};
  for (const auto& [key, entry] : stats) {
    if (!(entry.attempts > 0)) continue;
    const std::optional<keyboard::Finger> finger = keyFinger(key, layout);
    if (!finger) continue;
    Sums& sum = sums[static_cast<std::size_t>(*finger)];
    sum.attempts += entry.attempts;
    // The clamped count keeps the wrong attempts below from going negative.
    sum.correct += clampedCorrect(entry);
  }
  QList<FingerRow> rows;
  for (const keyboard::Finger finger : keyboard::kFingers) {
    const Sums& sum = sums[static_cast<std::size_t>(finger)];
    if (!(sum.attempts > 0)) continue;
    const double wrong = sum.attempts - sum.correct;
    rows.append({finger, sum.attempts, wrong, accuracyOf(sum.attempts, wrong)});
  }
  return rows;
}

QList<HandRow> handRows(const QList<FingerRow>& fingers) {
  QList<HandRow> hands;
  for (const keyboard::Hand hand : {keyboard::Hand::Left, keyboard::Hand::Right}) {
    // The 100 is a placeholder; a row is added after its accuracy has been worked out from the
    // hand's totals.
    HandRow row{hand, 0, 0, 100};
    for (const FingerRow& finger : fingers) {
      // The thumb's hand is neither.
      if (keyboard::handOf(finger.finger) != hand) continue;
      row.attempts += finger.attempts;
      row.wrong += finger.wrong;
    }
    if (!(row.attempts > 0)) continue;
    row.accuracy = accuracyOf(row.attempts, row.wrong);
    hands.append(row);
  }
  return hands;
}

std::optional<FingerRow> weakestFinger(const QList<FingerRow>& fingers) {
  std::optional<FingerRow> weakest;
  for (const FingerRow& row : fingers) {
    if (row.attempts < kWeakestFingerMinimumAttempts || !(row.wrong > 0)) continue;
    // Both comparisons are strict, so on a full tie the earlier row stays. At 90% each, a finger
    // with 40 attempts replaces one with 20.
    const bool weaker = !weakest || row.accuracy < weakest->accuracy ||
                        (row.accuracy == weakest->accuracy && row.attempts > weakest->attempts);
    if (weaker) weakest = row;
  }
  return weakest;
}

}  // namespace keystrel::progress
