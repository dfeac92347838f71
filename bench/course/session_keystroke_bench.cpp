// One keystroke through an exercise session on screen: key event, driver, session, typing
// area, key flash, hands, header figures and the repaint it causes; with full motion also
// every animation frame painted before the next keystroke.

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include "course/exercise_session.h"
#include "course/ui/exercise_session_view.h"
#include "input/ui/typing_area.h"
#include "keyboard/key_flash.h"
#include "support/shell_services.h"

namespace {

using namespace keystrel;

course::SessionInputs longDrill() {
  const QString words = QStringLiteral("asdf jkl; fads lads sad flask ");
  QString text;
  while (text.size() < 3000)
    text += words;
  course::Exercise exercise{QStringLiteral("long"),
                            course::ExerciseKind::Drill,
                            text.left(3000),
                            QStringLiteral("All eight together. Take your time."),
                            {}};
  return {QStringLiteral("Home row"), nullptr, {}, {exercise}, 85, std::nullopt};
}

// A session view with the keyboard and both hands, focused and painted.
struct ShownSession {
  explicit ShownSession(testing::ShellServices& services)
      : view(services.context, longDrill(), {}) {
    view.resize(1100, 900);
    view.show();
    QApplication::setActiveWindow(&view);
    view.typingArea()->input()->setFocus();
    QApplication::processEvents();
  }

  void typeNext() {
    const input::TypingState& typing = view.session().typing();
    const QString character(typing.text.at(typing.progress.cursor));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(view.typingArea()->input(), &press);
    QApplication::sendEvent(view.typingArea()->input(), &release);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }

  // Near the end of the text the session starts again, outside the timing.
  void retryNearTheEnd(benchmark::State& state) {
    const input::TypingState& typing = view.session().typing();
    if (typing.progress.cursor < typing.text.size() - 10) return;
    state.PauseTiming();
    view.session().retry();
    view.typingArea()->input()->setFocus();
    QApplication::processEvents();
    state.ResumeTiming();
  }

  course::ui::ExerciseSessionView view;
};

void BM_SessionKeystroke(benchmark::State& state) {
  testing::ShellServices services;
  ShownSession session(services);
  for (auto _ : state) {
    session.typeNext();
    // The flash ends between keystrokes, not within one.
    state.PauseTiming();
    services.timers.advance(keyboard::kKeyFlashMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    state.ResumeTiming();
    session.retryNearTheEnd(state);
  }
}
BENCHMARK(BM_SessionKeystroke)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// At 20 keys a second with full motion: the keystroke and the frames until the next one.
void BM_AnimatedSessionKeystroke(benchmark::State& state) {
  constexpr qint64 kFramesBetweenKeys[] = {17, 17, 16};
  testing::ShellServices services;
  services.motion.setReducedMotion(false);
  ShownSession session(services);
  for (auto _ : state) {
    session.typeNext();
    for (const qint64 ms : kFramesBetweenKeys) {
      services.timers.advance(ms);
      services.frames.tick(ms);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    session.retryNearTheEnd(state);
  }
}
BENCHMARK(BM_AnimatedSessionKeystroke)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
