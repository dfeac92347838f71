/*
 * Turns the key statistics into table rows and picks the difficult keys from them. Both lists end
 * their sorting on the key text, so keys with equal figures keep a fixed order, which std::sort
 * alone does not promise.
 */
#include "progress/key_stat_rows.h"

#include <algorithm>

#include "progress/key_counts.h"
#include "progress/key_finger.h"
#include "progress/key_text_order.h"

namespace keystrel::progress {

QList<KeyStatRow> keyStatRows(const course::KeyStatsMap& stats,
                              const keyboard::KeyboardLayout& layout) {
  QList<KeyStatRow> rows;
  rows.reserve(stats.size());
  for (const auto& [key, entry] : stats) {
    if (!(entry.attempts > 0)) continue;
    rows.append({key, keyFinger(key, layout), entry.attempts, clampedCorrect(entry),
                 wrongAttempts(entry), clampedAccuracy(entry)});
  }
  std::sort(rows.begin(), rows.end(), [](const KeyStatRow& a, const KeyStatRow& b) {
    if (a.accuracy != b.accuracy) return a.accuracy < b.accuracy;
    if (a.attempts != b.attempts) return a.attempts > b.attempts;
    return keyTextBefore(a.key, b.key);
  });
  return rows;
}

QList<KeyStatRow> difficultKeys(const QList<KeyStatRow>& rows) {
  QList<KeyStatRow> difficult;
  std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(difficult),
               [](const KeyStatRow& row) { return row.wrong > 0; });
  // Here the number of wrong attempts outweighs the rate: 8 wrong of 100 comes before 2 wrong of
  // 4, the reverse of the order in keyStatRows.
  std::sort(difficult.begin(), difficult.end(), [](const KeyStatRow& a, const KeyStatRow& b) {
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    if (a.accuracy != b.accuracy) return a.accuracy < b.accuracy;
    return keyTextBefore(a.key, b.key);
  });
  // Cut after sorting, so the rows dropped are the least difficult.
  if (difficult.size() > kDifficultKeyLimit) difficult.resize(kDifficultKeyLimit);
  return difficult;
}

}  // namespace keystrel::progress
