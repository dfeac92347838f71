// One keystroke through the Catch the Letter engine (judging, the key statistics, the key flash
// on the round's timer queue), and one display frame's tick with the reads a play area makes.

#include <benchmark/benchmark.h>

#include "core/random_source.h"
#include "games/catch_engine.h"
#include "games/catch_fall.h"
#include "support/manual_timers.h"

namespace {

using namespace keystrel;

class CountingRandom final : public core::RandomSource {
 public:
  quint32 nextUInt32() override { return m_state = m_state * 1664525u + 1013904223u; }

 private:
  quint32 m_state = 1;
};

struct Round {
  Round() {
    engine.setOnChanged([this] { ++changes; });
  }
  void start(const QString& text) {
    engine.start(
        games::CatchLevelSession{*games::catchLevelById(12), {text}, games::CatchMode::Practice});
    timers.advance(games::CatchTimings::kFirstTargetMs + games::CatchTimings::kSpawnMs);
  }

  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  CountingRandom random;
  games::CatchEngine engine{{clock, timers, random, {}}, {}, [](games::GameSound) {}, {}};
  int changes = 0;
};

void BM_CatchKeystroke(benchmark::State& state) {
  const QString text(200000, u'k');
  Round round;
  round.start(text);
  int sinceTime = 0;
  for (auto _ : state) {
    if (round.engine.state().cursor >= text.size() - 1) {
      state.PauseTiming();
      round.start(text);
      state.ResumeTiming();
    }
    round.engine.handleKey(QStringLiteral("k"));
    // The flashes go out as time passes, as they do between real keystrokes.
    if (++sinceTime == 8) {
      round.timers.advance(games::CatchTimings::kPressFlashMs);
      sinceTime = 0;
    }
  }
  benchmark::DoNotOptimize(round.changes);
}
BENCHMARK(BM_CatchKeystroke);

void BM_CatchTick(benchmark::State& state) {
  Round round;
  round.start(QStringLiteral("keyboard"));
  double height = 0;
  for (auto _ : state) {
    round.engine.tick();
    height += games::dropFraction(round.engine.fallProgress());
  }
  benchmark::DoNotOptimize(height);
}
BENCHMARK(BM_CatchTick);

}  // namespace
