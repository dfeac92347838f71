// The learn screen made afresh and painted inside the real frame, for a learner who has done
// the whole course, typed every key and left a replay partway through.

#include <QPixmap>

#include <benchmark/benchmark.h>

#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "shell/screens.h"
#include "support/framed_screens.h"

namespace {

using namespace keystrel;

// Registers one benchmark per window size during static initialisation. Each run fills the frame's
// records before showing it, then times opening Learn together with rendering the window into a
// pixmap.
constexpr QSize kWindows[] = {{900, 600}, {1280, 720}, {1920, 1080}};

void fillLearningRecord(testing::FramedScreens& framed) {
  course::LearningRecordValue record(framed.services.records, framed.services.wallClock);
  course::KeyStatsMap keys;
  // From '!' to '~' gives the 94 printable ASCII characters after the space; the 20 mistakes make
  // up the gap between 400 and 380.
  for (char16_t key = u'!'; key <= u'~'; ++key) {
    course::KeyStats& stats = keys[QString(QChar(key))];
    stats = course::KeyStats{400, 380, {}};
    stats.mistakes[QStringLiteral("case")] = 20;
  }
  int lesson = 0;
  // The second argument climbs with each lesson: 70, 73, 76 and so on.
  for (const course::Lesson& each : course::courseLessons())
    record.completeLesson(each.id, 70 + 3 * lesson++, keys);
  record.saveCheckpoint(
      {QStringLiteral("top-row"), 2, 120, 4, keys, QStringLiteral("2026-12-14T10:00:00.000Z")});
}

void BM_LearnScreenBuiltAndPainted(benchmark::State& state, QSize size) {
  testing::FramedScreens framed;
  fillLearningRecord(framed);
  framed.show(size);
  QPixmap canvas(size);
  for (auto _ : state) {
    state.PauseTiming();
    // Going Home off the clock makes each timed opening a real change of screen.
    framed.open(shell::ScreenId::Home);
    state.ResumeTiming();
    framed.open(shell::ScreenId::Learn);
    framed.window.render(&canvas);
    benchmark::DoNotOptimize(canvas);
  }
}

// The constant exists so that its initialiser runs the registration.
const bool kRegistered = [] {
  for (const QSize size : kWindows) {
    const std::string name =
        QStringLiteral("BM_LearnScreenBuiltAndPainted/%1").arg(size.width()).toStdString();
    benchmark::RegisterBenchmark(name.c_str(), BM_LearnScreenBuiltAndPainted, size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
