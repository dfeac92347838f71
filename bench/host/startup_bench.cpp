// From opening the program (fonts, theme, window, loading a full record set from the SQLite
// file, the frame on Home) to the first frame painted with it, in process.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include "bench/support/full_history.h"
#include "host/main_window.h"
#include "host/startup.h"
#include "platform/data_area.h"
#include "platform/sqlite_record_database.h"
#include "records/storage_keys.h"

namespace {

using namespace keystrel;

// Every database key holding about as much as the largest record.
void writeFullRecordSet() {
  const QString full = bench::fullHistoryText();
  records::RecordEntries entries{
      {records::kMoveMarkerKey, QStringLiteral("2026-12-14T08:51:03.120Z")}};
  for (const QString& key : records::databaseKeys) {
    if (key != records::StorageKeys::importRestorePoint) entries.append({key, full});
  }
  platform::SqliteRecordDatabaseOpener opener(platform::dataAreaPath());
  bool done = false;
  opener.open([&](std::shared_ptr<records::RecordDatabase> database, records::DatabaseResult) {
    if (!database) {
      done = true;
      return;
    }
    database->commit(entries, [&, database](records::DatabaseResult) { done = true; });
  });
  while (!done)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_OpenToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<keystrel::host::Program> program = keystrel::host::openProgram();
    QEventLoop loop;
    QObject::connect(program->window.get(), &keystrel::host::MainWindow::contentPainted, &loop,
                     &QEventLoop::quit);
    loop.exec();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    state.PauseTiming();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
  keystrel::host::setApplicationIdentity();
  QStandardPaths::setTestModeEnabled(true);  // never the real records
  QApplication app(argc, argv);
  writeFullRecordSet();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
