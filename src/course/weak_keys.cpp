/*
 * Filters the key statistics by attempts and accuracy, sorts what is left and cuts it to the
 * limit.
 */
#include "course/weak_keys.h"

#include <algorithm>

namespace keystrel::course {

QList<WeakKey> weakKeys(const KeyStatsMap& stats, const WeakKeyRule& rule) {
  QList<WeakKey> weak;
  for (const auto& [key, entry] : stats) {
    if (entry.attempts < rule.minimumAttempts) continue;
    const double accuracy = keyAccuracy(entry);
    if (accuracy < rule.threshold) weak.append({key, accuracy, entry.attempts});
  }
  // The sort must be stable to keep the statistics' order for full ties. At 90% each, 40 attempts
  // come before 12.
  std::stable_sort(weak.begin(), weak.end(), [](const WeakKey& a, const WeakKey& b) {
    if (a.accuracy != b.accuracy) return a.accuracy < b.accuracy;
    return a.attempts > b.attempts;
  });
  // A negative limit gives an empty list.
  if (weak.size() > rule.limit) weak.resize(std::max(0, rule.limit));
  return weak;
}

}  // namespace keystrel::course
