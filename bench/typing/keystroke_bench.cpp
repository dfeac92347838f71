// One keystroke through the whole path: key event, driver, engine, and the typing area's repaint;
// in the timed test also the controller, the key flash and the live figures.

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include "input/typing_input_driver.h"
#include "input/typing_state.h"
#include "keyboard/key_flash.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/shell_services.h"
#include "typing/ui/typing_area.h"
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
  typing::ui::TypingArea area(motion, typing::ui::typingAreaStyle(palette));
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

void BM_TestKeystroke(benchmark::State& state) {
  testing::ShellServices services;
  typing::ui::TypingTestView view(services.context);
  view.resize(1100, 900);
  view.show();
  QApplication::setActiveWindow(&view);
  view.typingArea()->input()->setFocus();
  QApplication::processEvents();

  typing::TypingTestController& test = view.controller();
  for (auto _ : state) {
    const input::TypingState& typing = test.state();
    const QString character(typing.text.at(typing.progress.cursor));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(view.typingArea()->input(), &press);
    QApplication::sendEvent(view.typingArea()->input(), &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // The flash ends and the clock ticks between keystrokes, not within one.
    state.PauseTiming();
    services.timers.advance(keyboard::kKeyFlashMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    state.ResumeTiming();
    if (test.result()) {
      state.PauseTiming();
      test.restart();
      view.typingArea()->input()->setFocus();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TestKeystroke)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
