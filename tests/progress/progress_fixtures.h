/*
 * Builds key statistics from short literal lists and gives the US layout, for the tests of keys,
 * fingers, mistakes and lessons.
 */
#pragma once

#include <utility>

#include <QList>
#include <QString>

#include "course/key_stats.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::progress {

// One key's statistics as a test writes them, mistakes as (pressed key, count) pairs.
struct KeyFixture {
  QString key;
  double attempts = 0;
  double correct = 0;
  QList<std::pair<QString, double>> mistakes = {};
};

inline const keyboard::KeyboardLayout& us() {
  return keyboard::layoutById(QStringLiteral("us"));
}

inline course::KeyStatsMap keyStatsOf(const QList<KeyFixture>& keys) {
  course::KeyStatsMap stats;
  for (const KeyFixture& fixture : keys) {
    // Counts are copied unchecked, so a test can give more correct than attempts. A key listed
    // twice keeps the later counts, but the mistakes of both.
    course::KeyStats& entry = stats[fixture.key];
    entry.attempts = fixture.attempts;
    entry.correct = fixture.correct;
    for (const auto& [typed, count] : fixture.mistakes)
      entry.mistakes[typed] = count;
  }
  return stats;
}

}  // namespace keystrel::progress
