// The progress screen's figures over a full record: 200 tests, 60 keys with mistakes and the
// 30 rounds each game keeps.

#include <QString>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include "bench/progress/large_record.h"
#include "course/weak_keys.h"
#include "keyboard/keyboard_layouts.h"
#include "progress/activity_days.h"
#include "progress/finger_rows.h"
#include "progress/key_stat_rows.h"
#include "progress/key_totals.h"
#include "progress/mistake_pairs.h"
#include "progress/scatter_points.h"
#include "progress/typing_tab_texts.h"
#include "progress/work_on_insights.h"
#include "typing/chart_points.h"
#include "typing/history_stats.h"

namespace {

using namespace keystrel;
using namespace keystrel::progress;
using keystrel::bench::dateOn;
using keystrel::bench::history;
using keystrel::bench::keyStats;

// Two rounds fall on each day, from day 200 (i = 0 and 1) back to day 186 (i = 28 and 29). The
// offset moves only the hour, which dateOn wraps at 24: with offset 5, i = 20 gives hour 1.
QList<GameRound> rounds(int offset) {
  QList<GameRound> played;
  for (int i = 0; i < 30; ++i)
    played.append({dateOn(200 - i / 2, i + offset), 100.0 * i, 90, i % 4});
  return played;
}

void BM_EveryProgressFigure(benchmark::State& state) {
  const keyboard::KeyboardLayout& layout = keyboard::defaultLayout();
  const QList<typing::TestResult> results = history();
  const course::KeyStatsMap stats = keyStats();
  // Both games are played on the same fifteen days but at different hours, so the activity figures
  // have to merge them.
  const QList<GameRound> catchRounds = rounds(0);
  const QList<GameRound> rocketRounds = rounds(5);
  // The dates are written in UTC, and in July this zone is an hour ahead. The test with i = 23 is
  // dated 13 July 23:15 UTC, which is 00:15 on 14 July here.
  const QTimeZone zone("Europe/London");
  for (auto _ : state) {
    const KeyTotals totals = keyTotals(stats);
    const QList<KeyStatRow> rows = keyStatRows(stats, layout);
    // Works from the rows just made, as handRows does from the fingers, so the order of these
    // calls matters.
    const QList<KeyStatRow> difficult = difficultKeys(rows);
    const QList<MistakePair> pairs = mistakePairs(stats, layout);
    const QList<FingerRow> fingers = fingerRows(stats, layout);
    const QList<HandRow> hands = handRows(fingers);
    const QList<ScatterPoint> points = scatterPoints(results);
    const QList<ActivityDay> days = activityDays(results, catchRounds, rocketRounds, zone);
    const QList<typing::ChartPoint> trend = typing::chartPoints(results, 200);
    // Reuses the pairs, fingers and totals from above; only the weak keys and the history figures
    // are worked out here.
    InsightSources sources{course::weakKeys(stats), pairs, weakestFinger(fingers), totals,
                           typing::historyStats(results)};
    const QList<Insight> insights = workOnInsights(sources, layout);
    // Joining the five texts makes one value that depends on all of them, so a single
    // DoNotOptimize below keeps them all.
    const QString summaries = correctShareSummary(totals) + handRowsDescription(hands) +
                              fingerRowsSummary(fingers) + difficultKeysSummary(difficult, layout) +
                              activitySummary(days);
    benchmark::DoNotOptimize(mistakeCoverage(stats));
    benchmark::DoNotOptimize(points);
    benchmark::DoNotOptimize(trend);
    benchmark::DoNotOptimize(insights);
    benchmark::DoNotOptimize(summaries);
  }
}
BENCHMARK(BM_EveryProgressFigure)->Unit(benchmark::kMicrosecond);

// The key table alone: sorting sixty keys, where collation settles the ties.
void BM_KeyStatRows(benchmark::State& state) {
  const course::KeyStatsMap stats = keyStats();
  for (auto _ : state) {
    // The layout lookup sits inside the loop and is timed too, unlike in the benchmark above.
    QList<KeyStatRow> rows = keyStatRows(stats, keyboard::defaultLayout());
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_KeyStatRows)->Unit(benchmark::kMicrosecond);

}  // namespace
