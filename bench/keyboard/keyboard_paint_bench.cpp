// Drawing the on-screen keyboard and the practice aids, and one key flash: a state change
// and the repaint it causes.

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "shell/interface_preferences.h"
#include "shell/ui/fonts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/shell_services.h"

namespace {

using namespace keystrel;
using namespace keystrel::keyboard;

constexpr int kWidth = 736;  // 46 rem

// Makes a highlight for a capital "A", so that it carries a Shift finger as well as a target key.
// The layout must be able to type "A", since the lookup's result is read without a test for an
// empty one.
KeyHighlight targetHighlight(const KeyboardLayout& layout) {
  const std::optional<KeyTarget> target = targetForCharacter(QStringLiteral("A"), layout);
  KeyHighlight highlight;
  highlight.targetCode = target->code;
  highlight.shiftFinger = target->shiftFinger;
  highlight.colorized = true;
  return highlight;
}

// Clears the image first because render() gets DrawChildren without DrawWindowBackground. Where
// the widget paints nothing or only translucent colour, pixels of the previous iteration would
// otherwise show through and build up.
void paintInto(QWidget& widget, QImage& image) {
  image.fill(Qt::transparent);
  QPainter painter(&image);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void BM_PaintKeyboard(benchmark::State& state) {
  shell::ui::Palette palette;
  shell::ui::Motion motion;
  // Nothing in this benchmark drives animation frames, so motion is reduced before the keyboard
  // exists and the loop repaints a settled picture.
  motion.setReducedMotion(true);
  const KeyboardLayout& layout = layoutById(QStringLiteral("de"));
  ui::OnScreenKeyboard keyboard(palette, motion, layout);
  keyboard.resize(kWidth, keyboard.heightForWidth(kWidth));
  keyboard.setHighlight(targetHighlight(layout));
  // Takes its size from the keyboard, so the resize above has to come first. It is allocated once,
  // outside the timed loop.
  QImage image(keyboard.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state)
    paintInto(keyboard, image);
}
BENCHMARK(BM_PaintKeyboard)->Unit(benchmark::kMicrosecond);

// The flash of a typing screen: the pressed key changes and the keyboard is drawn again.
void BM_KeyFlash(benchmark::State& state) {
  shell::ui::Palette palette;
  shell::ui::Motion motion;
  motion.setReducedMotion(true);
  const KeyboardLayout& layout = layoutById(QStringLiteral("de"));
  ui::OnScreenKeyboard keyboard(palette, motion, layout);
  keyboard.resize(kWidth, keyboard.heightForWidth(kWidth));
  KeyHighlight highlight = targetHighlight(layout);
  QImage image(keyboard.size(), QImage::Format_ARGB32_Premultiplied);
  bool pressed = false;
  for (auto _ : state) {
    // Flips on each pass: the first presses "s", the second clears it, and so on. Every
    // setHighlight() call therefore brings a real change, and one iteration is half of a press and
    // release.
    pressed = !pressed;
    highlight.pressedCode = pressed ? std::optional<QString>(QStringLiteral("s")) : std::nullopt;
    highlight.pressFeedback = PressFeedback::Correct;
    keyboard.setHighlight(highlight);
    paintInto(keyboard, image);
  }
}
BENCHMARK(BM_KeyFlash)->Unit(benchmark::kMicrosecond);

// Both hands, the keyboard and the caption, as under every typing surface.
void BM_PaintPracticeAids(benchmark::State& state) {
  testing::ShellServices services;
  // The layout is chosen before the panel is built, and the cue below is looked up in that same
  // current layout, so keyboard and cue agree.
  services.preferences.chooseLayout(QStringLiteral("de"));
  ui::PracticeAidsPanel panel(services.context);
  panel.resize(1100, panel.heightForWidth(1100));
  panel.setCue({targetForCharacter(QStringLiteral("A"), services.preferences.currentLayout())});
  QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state)
    paintInto(panel, image);
}
BENCHMARK(BM_PaintPracticeAids)->Unit(benchmark::kMicrosecond);

// The frames after a keystroke with motion on: keys and fingers fade and lift to the next
// character's, each frame repainting what moves, as a shown window would.
void BM_PracticeAidsFrame(benchmark::State& state) {
  testing::ShellServices services;
  services.motion.setReducedMotion(false);
  ui::PracticeAidsPanel panel(services.context);
  panel.resize(1100, panel.heightForWidth(1100));
  // Repaints are only queued for visible widgets, so the panel is really shown, and the events of
  // showing it are handled before timing starts.
  panel.show();
  QApplication::processEvents();
  const KeyboardLayout& layout = services.preferences.currentLayout();
  // The closing space keeps the words apart when next wraps from 41 back to 0.
  const QString text = QStringLiteral("the quick brown fox jumps over a lazy dog ");
  qsizetype next = 0;
  int frames = 0;
  for (auto _ : state) {
    // A new character is cued only once no frame is being asked for, so each animation runs to its
    // end and one character can span many iterations.
    if (!services.frames.frameRequested()) {
      panel.setCue({targetForCharacter(text.at(next), layout)});
      next = (next + 1) % text.size();
    }
    services.frames.tick(shell::ui::Motion::kFrameMs);
    // Delivers the repaints queued by update() within this iteration, without running the rest of
    // the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    ++frames;
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_PracticeAidsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Needs the application object above, and comes before the benchmarks so that their text is laid
  // out in the program's fonts.
  shell::ui::registerEmbeddedFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
