// One frame of the Rocket Typing play area at full size during a boost: both star layers
// scrolling, the scenery, the target, the rocket and its flame.

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "games/rocket_stages.h"
#include "games/ui/rocket_play_area.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace {

using namespace keystrel;

// Times one pass of handing the play area new inputs, moving its animations on and drawing it into
// an image. The stage, target and journey are set once before the loop, so from pass to pass only
// the pulse and the clock change.
void BM_RocketFrameDuringBoost(benchmark::State& state) {
  shell::ui::Palette palette;
  testing::ManualFrameClock frames;
  shell::ui::Motion motion(frames);
  games::ui::RocketPlayArea area(palette, motion);
  area.resize(1120, 640);
  area.show();

  const games::RocketStage& stage = *games::rocketStageById(3);
  games::ui::RocketPlayInputs inputs;
  inputs.theme = stage.theme;
  inputs.running = true;
  inputs.pace = stage.pace;
  inputs.target = games::RocketTarget{1, QStringLiteral("k")};
  inputs.hint = keyboard::targetForCharacter(QStringLiteral("k"), keyboard::defaultLayout());
  games::RocketJourney journey{0.4, stage.checkpoints, 1};
  inputs.journey = journey;
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  int pulse = 1;
  for (auto _ : state) {
    // The number goes up before use, so passes carry 2, 3, 4 and no pulse repeats the last one's
    // number.
    inputs.pulse = games::RocketPulse{++pulse, games::RocketPulseKind::Boost};
    area.setInputs(inputs);
    // Motion runs on this manual clock, which moves only here, by about one 60 Hz frame.
    frames.tick(16);
    QPainter painter(&image);
    area.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
}
BENCHMARK(BM_RocketFrameDuringBoost)->Unit(benchmark::kMicrosecond);

}  // namespace
