// The progress screen over the fullest record: each tab built and painted, and a change of tab.

#include <QPixmap>

#include <benchmark/benchmark.h>

#include "bench/progress/large_record.h"
#include "course/learning_record_value.h"
#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "progress/ui/data_sheet.h"
#include "progress/ui/progress_screen.h"
#include "progress/ui/progress_tab_list.h"
#include "records/typed_stored_value.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"

namespace {

using namespace keystrel;
using progress::ProgressTab;

constexpr int kWidth = 1120;

// 200 tests, 60 keys with mistakes and both games' 30 recent rounds.
void fillRecords(testing::ShellServices& services) {
  typing::TestHistoryValue history(services.records);
  const QList<typing::TestResult> results = bench::history();
  for (auto result = results.rbegin(); result != results.rend(); ++result)
    history.addResult(*result);
  course::LearningRecordValue(services.records, services.wallClock)
      .recordKeyStats(bench::keyStats());
  games::CatchSave catchSave;
  games::RocketSave rocketSave;
  catchSave.totalGames = rocketSave.totalGames = 30;
  for (int i = 0; i < 30; ++i) {
    catchSave.recent.append({bench::dateOn(200 - i / 2, i), 100.0 * i, 90, i % 4, 12,
                             games::CatchLevelEntry{1 + i % 14}});
    rocketSave.recent.append({bench::dateOn(200 - i / 2, i + 5), 90.0 * i, 92, i % 4, 10, 40, 30, 5,
                              120, games::RocketStageEntry{1 + i % 12}});
  }
  records::TypedStoredValue<games::CatchSave>(services.records).setValue(catchSave);
  records::TypedStoredValue<games::RocketSave>(services.records).setValue(rocketSave);
}

void paint(QWidget& widget, QPixmap& canvas) {
  widget.resize(kWidth, widget.sizeHint().height());
  widget.render(&canvas);
  benchmark::DoNotOptimize(canvas);
}

// The screen made afresh and the tab chosen on it, then painted.
void BM_ProgressTabBuiltAndPainted(benchmark::State& state) {
  testing::ShellServices services;
  fillRecords(services);
  const auto tab = static_cast<ProgressTab>(state.range(0));
  QPixmap canvas(kWidth, 4000);
  for (auto _ : state) {
    progress::ui::ProgressScreen screen(services.context);
    screen.tabList()->choose(tab);
    paint(screen, canvas);
  }
}
BENCHMARK(BM_ProgressTabBuiltAndPainted)
    ->ArgName("tab")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

// From the Overview to the Typing tab and back on a screen already shown.
void BM_ProgressTabSwitched(benchmark::State& state) {
  testing::ShellServices services;
  fillRecords(services);
  progress::ui::ProgressScreen screen(services.context);
  QPixmap canvas(kWidth, 4000);
  paint(screen, canvas);
  bool typing = false;
  for (auto _ : state) {
    typing = !typing;
    screen.tabList()->choose(typing ? ProgressTab::Analysis : ProgressTab::Overview);
    paint(screen, canvas);
  }
}
BENCHMARK(BM_ProgressTabSwitched)->Unit(benchmark::kMillisecond);

// The data sheet at the screen's foot made over the fullest records and painted.
void BM_DataSheetOpened(benchmark::State& state) {
  testing::ShellServices services;
  fillRecords(services);
  QWidget window;
  window.resize(kWidth, 800);
  QPixmap canvas(kWidth, 800);
  for (auto _ : state) {
    progress::ui::DataSheet sheet(services.context, &window);
    sheet.open();
    services.frames.tick(1000);  // the sheet slid in
    sheet.render(&canvas);
    benchmark::DoNotOptimize(canvas);
  }
}
BENCHMARK(BM_DataSheetOpened)->Unit(benchmark::kMillisecond);

}  // namespace
