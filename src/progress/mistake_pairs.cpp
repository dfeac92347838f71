/*
 * Flattens the per-key mistake counts into one list, ranks it, cuts it to the limit and only then
 * works out the kind of each pair left.
 */
#include "progress/mistake_pairs.h"

#include <algorithm>

#include "progress/key_text_order.h"

namespace keystrel::progress {

QList<MistakePair> mistakePairs(const course::KeyStatsMap& stats,
                                const keyboard::KeyboardLayout& layout) {
  QList<MistakePair> pairs;
  for (const auto& [expected, entry] : stats) {
    for (const auto& [typed, count] : entry.mistakes) {
      // OtherHand is a placeholder until the last loop sets the real kind. Counts of zero or less
      // are dropped.
      if (count > 0) pairs.append({expected, typed, count, MistakeKind::OtherHand});
    }
  }
  // The text comparisons settle equal counts, so the cut below does not depend on how std::sort,
  // which is not stable, leaves ties.
  std::sort(pairs.begin(), pairs.end(), [](const MistakePair& a, const MistakePair& b) {
    if (a.count != b.count) return a.count > b.count;
    if (a.expected != b.expected) return keyTextBefore(a.expected, b.expected);
    return keyTextBefore(a.typed, b.typed);
  });
  if (pairs.size() > kMistakePairLimit) pairs.resize(kMistakePairLimit);
  // Only the pairs kept need their kind.
  for (MistakePair& pair : pairs)
    pair.kind = mistakeKind(pair.expected, pair.typed, layout);
  return pairs;
}

}  // namespace keystrel::progress
