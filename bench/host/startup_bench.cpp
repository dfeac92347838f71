// From opening the program (fonts, window, record loading from the SQLite file, typing area)
// to the first frame painted with the content, in process.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include "host/main_window.h"
#include "host/startup.h"

namespace {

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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
