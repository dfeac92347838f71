// The course: building every layout's lessons, and handing a session's keystrokes to the record.

#include <QString>

#include <benchmark/benchmark.h>

#include "course/course_contents.h"
#include "course/record_updates.h"
#include "keyboard/keyboard_layouts.h"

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
