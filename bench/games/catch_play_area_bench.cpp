// One display frame of the Catch the Letter garden while a round plays, and one keystroke
// through the engine with the repaint it causes.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "core/random_source.h"
#include "games/catch_engine.h"
#include "games/ui/catch_play_area.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"
#include "support/manual_timers.h"

namespace {

using namespace keystrel;
using games::ui::CatchPlayArea;

constexpr QSize kArea(1120, 640);

class CountingRandom final : public core::RandomSource {
 public:
  quint32 nextUInt32() override { return m_state = m_state * 1664525u + 1013904223u; }

 private:
  quint32 m_state = 1;
};

const keyboard::KeyboardLayout& usLayout() {
  return keyboard::defaultLayout();
}

void paintInto(QWidget& widget, QImage& image) {
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Paints what the widgets asked to repaint, as the next display frame does.
void paintAsked() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

struct Garden {
  Garden() {
    area.resize(kArea);
    area.show();
    while (!area.windowHandle()->isExposed())
      QCoreApplication::processEvents();
    paintAsked();
  }
  testing::ManualFrameClock frames;
  shell::ui::Motion motion{frames};
  shell::ui::Palette palette;
  CatchPlayArea area{palette, motion, usLayout};
  QImage image{kArea, QImage::Format_ARGB32_Premultiplied};
};

// A falling word over the moving garden, with the rabbit in the air and a burst of particles.
void BM_CatchPlayAreaFrame(benchmark::State& state) {
  Garden garden;
  games::ui::CatchPlayAreaState shown;
  shown.playing = true;
  shown.mood = games::RabbitMood::Curious;
  shown.target = games::CatchTarget{1, QStringLiteral("rainbow"), 0.5};
  shown.targetState = games::TargetState::Falling;
  shown.cursor = 2;
  garden.area.setState(shown);
  shown.mood = games::RabbitMood::Catch;
  garden.area.setState(shown);
  garden.area.setBurst(games::ui::GameBurst{1, 0.5, 0.62, 12, QColor(250, 220, 120)});
  garden.frames.tick(130);  // the top of the jump, the particles half way out
  double progress = 0;
  for (auto _ : state) {
    progress = progress >= 1 ? 0 : progress + 0.01;
    garden.area.setProgress(progress);
    paintInto(garden.area, garden.image);
  }
}
BENCHMARK(BM_CatchPlayAreaFrame)->Unit(benchmark::kMicrosecond);

// A key of a falling word through the engine, its change shown on the play area (the chips
// spring, the rabbit jumps on the last letter) and then `repaint` 1: what the play area asked
// to repaint painted, or 2: the whole play area drawn again (in a playing round, as the next
// display frame's drawing, shared with the falling target's move and the moving garden).
void BM_CatchKeystroke(benchmark::State& state) {
  const int repaint = static_cast<int>(state.range(0));
  Garden garden;
  testing::ManualClock clock;
  testing::ManualTimers timers{clock};
  CountingRandom random;
  games::CatchEngine engine{{clock, timers, random, usLayout}, {}, [](games::GameSound) {}, {}};
  engine.setOnChanged([&] { garden.area.setState(games::ui::playAreaStateOf(engine)); });
  const auto start = [&] {
    engine.start(games::CatchLevelSession{*games::catchLevelById(12),
                                          {QStringLiteral("rainbow"), QStringLiteral("keyboard")},
                                          games::CatchMode::Practice});
    timers.advance(games::CatchTimings::kFirstTargetMs + games::CatchTimings::kSpawnMs);
  };
  start();
  paintAsked();
  for (auto _ : state) {
    const games::CatchState& now = engine.state();
    if (now.phase != games::RoundPhase::Playing || !now.target ||
        now.targetState == games::TargetState::Caught) {
      // The next word, off the clock.
      state.PauseTiming();
      if (now.phase != games::RoundPhase::Playing)
        start();
      else
        timers.advance(games::CatchTimings::kAfterCatchMs + games::CatchTimings::kSpawnMs);
      paintAsked();
      state.ResumeTiming();
    }
    engine.handleKey(engine.state().target->text.mid(engine.state().cursor, 1));
    if (repaint == 1) paintAsked();
    if (repaint == 2) paintInto(garden.area, garden.image);
  }
}
BENCHMARK(BM_CatchKeystroke)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
