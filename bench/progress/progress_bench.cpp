// The progress screen's figures over a full record: 200 tests, 60 keys with mistakes and the
// 30 rounds each game keeps.

#include <QString>
#include <QTimeZone>

#include <benchmark/benchmark.h>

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

// A date `day` days and some hours into 2026, so the tests spread over many weeks.
QString dateOn(int day, int hour) {
  return QDateTime(QDate(2026, 1, 1).addDays(day), QTime(hour % 24, 15), QTimeZone::utc())
      .toString(Qt::ISODateWithMs);
}

QList<typing::TestResult> history() {
  QList<typing::TestResult> results;
  for (int i = 0; i < 200; ++i) {
    typing::TestResult result;
    result.date = dateOn(200 - i / 3, i);
    result.wpm = 30 + i % 40;
    result.accuracy = 85 + (i % 150) / 10.0;
    results.append(result);
  }
  return results;
}

// Sixty keys, letters, digits, punctuation and some from other layouts, each with a few keys
// pressed in its place; equal counts leave ties for the collation to settle.
course::KeyStatsMap keyStats() {
  const QString characters = QStringLiteral(
      "abcdefghijklmnopqrstuvwxyz0123456789;',./[]-=\\`"
      "\u00E9\u00E8\u00E0\u00FC\u00F6\u00E4\u00DF\u00E7\u00F1\u00F8\u00E5\u00E6\u00EC");
  course::KeyStatsMap stats;
  for (int i = 0; i < characters.size(); ++i) {
    course::KeyStats& entry = stats[characters.mid(i, 1)];
    entry.attempts = 200 + i * 7;
    entry.correct = entry.attempts - 3 - i % 11;
    entry.mistakes[characters.mid((i + 1) % characters.size(), 1)] = 1 + i % 4;
    entry.mistakes[characters.mid((i + 7) % characters.size(), 1)] = 1 + i % 3;
    entry.mistakes[course::kCaseMistake] = 1;
  }
  return stats;
}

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
  const QList<GameRound> catchRounds = rounds(0);
  const QList<GameRound> rocketRounds = rounds(5);
  const QTimeZone zone("Europe/London");
  for (auto _ : state) {
    const KeyTotals totals = keyTotals(stats);
    const QList<KeyStatRow> rows = keyStatRows(stats, layout);
    const QList<KeyStatRow> difficult = difficultKeys(rows);
    const QList<MistakePair> pairs = mistakePairs(stats, layout);
    const QList<FingerRow> fingers = fingerRows(stats, layout);
    const QList<HandRow> hands = handRows(fingers);
    const QList<ScatterPoint> points = scatterPoints(results);
    const QList<ActivityDay> days = activityDays(results, catchRounds, rocketRounds, zone);
    const QList<typing::ChartPoint> trend = typing::chartPoints(results, 200);
    InsightSources sources{course::weakKeys(stats), pairs, weakestFinger(fingers), totals,
                           typing::historyStats(results)};
    const QList<Insight> insights = workOnInsights(sources, layout);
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
    QList<KeyStatRow> rows = keyStatRows(stats, keyboard::defaultLayout());
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_KeyStatRows)->Unit(benchmark::kMicrosecond);

}  // namespace
