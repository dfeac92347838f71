// The history screen with a full history: built from the stored record and painted.

#include <QPixmap>

#include <benchmark/benchmark.h>

#include "support/shell_services.h"
#include "typing/test_history_value.h"
#include "typing/ui/history_screen.h"

namespace {

using namespace keystrel;

void fillHistory(typing::TestHistoryValue& history) {
  for (int i = 0; i < typing::TestHistory::kMaxResults; ++i) {
    // Hours follow i and the day moves on every 24 results: i = 199 gives day 1 + 8 = 09, hour 07
    // and minute 19. The remainder by 28 keeps the day valid for any i.
    const QString date = QStringLiteral("2026-11-%1T%2:%3:00.000Z")
                             .arg(1 + i / 24 % 28, 2, 10, QLatin1Char('0'))
                             .arg(i % 24, 2, 10, QLatin1Char('0'))
                             .arg(i % 60, 2, 10, QLatin1Char('0'));
    history.addResult({QStringLiteral("r%1").arg(i), date, 60, 60, 30 + i % 50, 90 + (i % 10) * 0.9,
                       320, 300, 9});
  }
}

// The history is stored once, while each iteration builds a new screen from it, so construction
// and layout are timed along with painting.
void BM_HistoryScreenBuiltAndPainted(benchmark::State& state) {
  testing::ShellServices services;
  typing::TestHistoryValue history(services.records);
  fillHistory(history);
  QPixmap canvas(1120, 2400);
  for (auto _ : state) {
    typing::ui::HistoryScreen screen(services.context);
    // The height comes from the size hint, so the whole list is laid out rather than a window's
    // worth.
    screen.resize(1120, screen.sizeHint().height());
    screen.render(&canvas);
    benchmark::DoNotOptimize(canvas);
  }
}
BENCHMARK(BM_HistoryScreenBuiltAndPainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
