// The course: building every layout's lessons, a keystroke through an exercise session, and
// handing a session's keystrokes to the record.

#include <QString>

#include <benchmark/benchmark.h>

#include "course/course_contents.h"
#include "course/exercise_session.h"
#include "course/lesson_catalogue.h"
#include "course/record_updates.h"
#include "keyboard/keyboard_layouts.h"
#include "support/manual_clock.h"
#include "support/manual_timers.h"

namespace {

using namespace keystrel::course;

// The ten lessons for all seventeen layouts, texts and drills included.
void BM_BuildLessonsForAllLayouts(benchmark::State& state) {
  const QList<keystrel::keyboard::KeyboardLayout>& layouts = keystrel::keyboard::keyboardLayouts();
  for (auto _ : state) {
    for (const keystrel::keyboard::KeyboardLayout& layout : layouts) {
      QList<Lesson> lessons = buildLessons(layout);
      benchmark::DoNotOptimize(lessons);
    }
  }
}
BENCHMARK(BM_BuildLessonsForAllLayouts)->Unit(benchmark::kMillisecond);

// One right keystroke through the session's engine: judged, sounded, lit, recorded and
// hinted, as the screen asks after each. Each round types a long sentence exercise through.
void BM_SessionKeystroke(benchmark::State& state) {
  const QList<Lesson>& lessons = lessonsForLayout(keystrel::keyboard::defaultLayout());
  const Exercise& exercise = lessons.last().exercises.last();
  keystrel::testing::ManualClock clock;
  keystrel::testing::ManualTimers timers(clock);
  SessionHandlers handlers;
  handlers.onComplete = [](const SessionResult& result) { benchmark::DoNotOptimize(result); };
  const auto restart = [&] {
    return std::make_unique<ExerciseSession>(
        timers, SessionInputs{QStringLiteral("Sentences"), nullptr, {}, {exercise}, 90, {}},
        handlers);
  };
  std::unique_ptr<ExerciseSession> session = restart();
  for (auto _ : state) {
    const int cursor = session->typing().progress.cursor;
    session->apply(
        {keystrel::input::TypingAction::Kind::Character, QString(exercise.content.at(cursor))});
    benchmark::DoNotOptimize(session->hint());
    if (session->result()) {
      state.PauseTiming();
      session = restart();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_SessionKeystroke);

KeyStatsMap keysNamedFrom(char16_t first, int count, double attempts) {
  KeyStatsMap stats;
  for (int i = 0; i < count; ++i) {
    KeyStats& entry = stats[QString(QChar(char16_t(first + i)))];
    entry = KeyStats{attempts, attempts - 1, {}};
    entry.mistakes[QStringLiteral("case")] = 1;
  }
  return stats;
}

// A typing test's worth of keys merged into a record that already holds a hundred keys.
void BM_RecordKeyStatsIntoAHundredKeys(benchmark::State& state) {
  LearningRecord record;
  record.keyStats = keysNamedFrom(u'!', 100, 500);
  const KeyStatsMap session = keysNamedFrom(u'a', 30, 20);
  for (auto _ : state) {
    std::optional<LearningRecord> updated = recordKeyStats(record, session);
    benchmark::DoNotOptimize(updated);
  }
}
BENCHMARK(BM_RecordKeyStatsIntoAHundredKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
