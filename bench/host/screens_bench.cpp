// Every registered screen inside the real frame, made afresh and painted, at the narrowest,
// a common and a wide window.

#include <QPixmap>

#include <benchmark/benchmark.h>

#include "shell/screens.h"
#include "support/framed_screens.h"

namespace {

using namespace keystrel;

// Registers a benchmark for each pair of screen and window size during static initialisation. All
// share one function, which keeps a single frame for its run and times only opening the screen and
// rendering the window.
constexpr QSize kWindows[] = {{900, 600}, {1280, 720}, {1920, 1080}};

void screenBuiltAndPainted(benchmark::State& state, shell::ScreenId screen, QSize size) {
  testing::FramedScreens framed;
  framed.show(size);
  QPixmap canvas(size);
  for (auto _ : state) {
    state.PauseTiming();
    // The frame must be elsewhere before the timed opening, so Home is left for Help and any other
    // screen for Home.
    framed.open(screen == shell::ScreenId::Home ? shell::ScreenId::Help : shell::ScreenId::Home);
    state.ResumeTiming();
    framed.open(screen);
    framed.window.render(&canvas);
    benchmark::DoNotOptimize(canvas);
  }
}

const bool kRegistered = [] {
  for (const shell::ScreenDefinition& screen : shell::screenTable()) {
    for (const QSize size : kWindows) {
      // The width alone tells sizes apart, as in a name ending in /1280.
      const std::string name = QStringLiteral("BM_ScreenBuiltAndPainted/%1/%2")
                                   .arg(screen.idText)
                                   .arg(size.width())
                                   .toStdString();
      benchmark::RegisterBenchmark(name.c_str(), screenBuiltAndPainted, screen.id, size)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
