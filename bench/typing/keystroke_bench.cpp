// One keystroke through the whole path: key event, driver, engine, and the typing area's repaint;
// in the timed test also the controller, the key flash and the live figures; with full motion
// also every animation frame the practice aids paint before the next keystroke.

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include "input/typing_input_driver.h"
#include "input/typing_state.h"
#include "input/ui/typing_area.h"
#include "keyboard/key_flash.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/shell_services.h"
#include "typing/ui/typing_test_view.h"

namespace {

using namespace keystrel;

QString longPassage(int length) {
  const QString words =
      QStringLiteral("the quick brown fox jumps over a lazy dog while rain falls ");
  QString text;
  while (text.size() < length)
    text += words;
  return text.left(length);
}

void BM_EngineKeystroke(benchmark::State& state) {
  const input::TypingState start = input::createTypingState(longPassage(3000));
  input::TypingState current = start;
  int i = 0;
  for (auto _ : state) {
    if (current.progress.cursor >= 2990) current = start;
    current = input::typeCharacter(current, QString(start.text.at(current.progress.cursor))).state;
    benchmark::DoNotOptimize(current);
    ++i;
  }
}
BENCHMARK(BM_EngineKeystroke);

void BM_KeystrokeWithRepaint(benchmark::State& state) {
  shell::ui::Motion motion;
  const shell::ui::Palette palette;
  const QString text = longPassage(3000);
  input::TypingState typing = input::createTypingState(text);
  input::ui::TypingArea area(motion, input::ui::typingAreaStyle(palette));
  input::TypingInputDriver driver(
      [&](const input::TypingAction& action) {
        typing = action.kind == input::TypingAction::Kind::Backspace
                     ? input::applyBackspace(typing)
                     : input::typeCharacter(typing, action.character).state;
        area.setState(typing);
      },
      [] { return false; });
  area.setDriver(&driver);
  area.setLines(3);
  area.setState(typing);
  area.resize(1008, area.sizeHint().height());
  area.show();
  QApplication::setActiveWindow(&area);
  area.input()->setFocus();
  QApplication::processEvents();

  QWidget* input = area.input();
  for (auto _ : state) {
    // Type through the text, and start over near its end: every keystroke is a real one.
    if (typing.progress.cursor >= 2990) {
      state.PauseTiming();
      typing = input::createTypingState(text);
      area.setState(typing);
      QApplication::processEvents();
      state.ResumeTiming();
    }
    const QString character(text.at(typing.progress.cursor));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(input, &press);
    QApplication::sendEvent(input, &release);
    // Paint what the keystroke marked as changed, as the event loop would next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_KeystrokeWithRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A test screen with the keyboard and both hands, focused and painted.
struct ShownTest {
  explicit ShownTest(testing::ShellServices& services) : view(services.context) {
    view.resize(1100, 900);
    view.show();
    QApplication::setActiveWindow(&view);
    view.typingArea()->input()->setFocus();
    QApplication::processEvents();
  }

  // Types the character the test waits for and paints what it changed.
  void typeNext() {
    const input::TypingState& typing = view.controller().state();
    const QString character(typing.text.at(typing.progress.cursor));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(view.typingArea()->input(), &press);
    QApplication::sendEvent(view.typingArea()->input(), &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }

  // A finished test starts again, outside the timing.
  void restartWhenFinished(benchmark::State& state) {
    if (!view.controller().result()) return;
    state.PauseTiming();
    view.controller().restart();
    view.typingArea()->input()->setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
  }

  typing::ui::TypingTestView view;
};

void BM_TestKeystroke(benchmark::State& state) {
  testing::ShellServices services;
  ShownTest test(services);
  for (auto _ : state) {
    test.typeNext();
    // The flash ends and the clock ticks between keystrokes, not within one.
    state.PauseTiming();
    services.timers.advance(keyboard::kKeyFlashMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    state.ResumeTiming();
    test.restartWhenFinished(state);
  }
}
BENCHMARK(BM_TestKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// Adds up the pixels every paint event asks for, each widget's share counted.
class PaintedPixels : public QObject {
 public:
  qint64 total = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
        total += static_cast<qint64>(rect.width()) * rect.height();
    }
    return QObject::eventFilter(watched, event);
  }
};

// What the learner's machine pays per keystroke at 20 keys a second with full motion: the
// keystroke and the frames (finger lifts, key flashes, cross-fades) until the next one, in every
// thread of the process.
void BM_AnimatedTestKeystroke(benchmark::State& state) {
  constexpr qint64 kFramesBetweenKeys[] = {17, 17, 16};
  testing::ShellServices services;
  services.motion.setReducedMotion(false);
  ShownTest test(services);
  PaintedPixels painted;
  qApp->installEventFilter(&painted);
  for (auto _ : state) {
    test.typeNext();
    for (const qint64 ms : kFramesBetweenKeys) {
      services.timers.advance(ms);
      services.frames.tick(ms);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    test.restartWhenFinished(state);
  }
  qApp->removeEventFilter(&painted);
  const double keys =
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["px_painted_per_key"] = static_cast<double>(painted.total) / keys;
  const shell::ui::SharedDrawingsHeld held = shell::ui::sharedDrawingsHeld();
  state.counters["pictures_held"] = held.pictures;
  state.counters["picture_kb_held"] = static_cast<double>(held.bytes) / 1024;
}
BENCHMARK(BM_AnimatedTestKeystroke)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
