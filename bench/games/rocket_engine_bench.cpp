// One keystroke through the Rocket Typing engine: judging, the key statistics, the key flash
// and the pulse on the flight's timer queue.

#include <benchmark/benchmark.h>

#include "core/random_source.h"
#include "games/rocket_engine.h"
#include "support/manual_timers.h"

namespace {

using namespace keystrel;

class CountingRandom final : public core::RandomSource {
 public:
  quint32 nextUInt32() override { return m_state = m_state * 1664525u + 1013904223u; }

 private:
  quint32 m_state = 1;
};

struct Flight {
  Flight() {
    engine.setOnChanged([this] { ++changes; });
  }
  void start(const QString& text) {
    const games::RocketStage& stage = *games::rocketStageById(9);
    engine.start(games::RocketStageSession{stage, games::RocketMode::Relaxed, {}, {text}});
    timers.advance(3 * games::RocketTimings::kCountdownStepMs + games::RocketTimings::kLaunchMs);
  }

  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  CountingRandom random;
  games::RocketEngine engine{{clock, timers, random, {}}, {}, [](games::GameSound) {}, {}};
  int changes = 0;
};

void BM_RocketKeystroke(benchmark::State& state) {
  const QString text(200000, u'k');
  Flight flight;
  flight.start(text);
  int sinceTime = 0;
  for (auto _ : state) {
    if (flight.engine.state().cursor >= text.size() - 1) {
      state.PauseTiming();
      flight.start(text);
      state.ResumeTiming();
    }
    flight.engine.handleKey(QStringLiteral("k"));
    // The flashes go out as time passes, as they do between real keystrokes.
    if (++sinceTime == 8) {
      flight.timers.advance(games::RocketTimings::kPressFlashMs);
      sinceTime = 0;
    }
  }
  benchmark::DoNotOptimize(flight.changes);
}
BENCHMARK(BM_RocketKeystroke);

}  // namespace
