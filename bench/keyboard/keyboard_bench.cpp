// The keyboard model: building the layouts at start-up, and the lookups made on every keystroke.

#include <QString>

#include <benchmark/benchmark.h>

#include "keyboard/character_targets.h"
#include "keyboard/keyboard_geometry.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/layout_builder.h"

namespace {

using namespace keystrel::keyboard;

const QString kSample =
    QStringLiteral("The quick brown fox jumps over the lazy dog: \u201Cfine\u201D, 42!");

// All seventeen layouts with their typeable characters, as at start-up.
void BM_BuildAllLayouts(benchmark::State& state) {
  const QList<LayoutTable>& tables = layoutTables();
  for (auto _ : state) {
    for (const LayoutTable& table : tables) {
      LayoutBuild built = buildLayout(table);
      benchmark::DoNotOptimize(built);
    }
  }
}
BENCHMARK(BM_BuildAllLayouts)->Unit(benchmark::kMicrosecond);

void BM_TargetForCharacter(benchmark::State& state) {
  const KeyboardLayout& layout = layoutById(QStringLiteral("de"));
  QList<QString> characters;
  for (QChar character : kSample)
    characters.append(QString(character));
  qsizetype i = 0;
  for (auto _ : state) {
    std::optional<KeyTarget> target = targetForCharacter(characters.at(i), layout);
    benchmark::DoNotOptimize(target);
    if (++i == characters.size()) i = 0;
  }
}
BENCHMARK(BM_TargetForCharacter);

// A lesson drill of a thousand characters carried over to another layout.
void BM_TranslateFromUs(benchmark::State& state) {
  const KeyboardLayout& layout = layoutById(QStringLiteral("fr"));
  QString drill;
  while (drill.size() < 1000)
    drill += QStringLiteral("asdf jkl; qwer uiop zxcv m,./ ");
  drill.truncate(1000);
  for (auto _ : state) {
    QString translated = translateFromUs(drill, layout);
    benchmark::DoNotOptimize(translated);
  }
}
BENCHMARK(BM_TranslateFromUs)->Unit(benchmark::kMicrosecond);

// Where every key sits, for all seventeen layouts at the practice aids' width.
void BM_KeyboardGeometryAllLayouts(benchmark::State& state) {
  const QList<KeyboardLayout>& layouts = keyboardLayouts();
  for (auto _ : state) {
    for (const KeyboardLayout& layout : layouts) {
      KeyboardGeometry geometry = keyboardGeometry(layout, 736);
      benchmark::DoNotOptimize(geometry);
    }
  }
}
BENCHMARK(BM_KeyboardGeometryAllLayouts)->Unit(benchmark::kMicrosecond);

}  // namespace
