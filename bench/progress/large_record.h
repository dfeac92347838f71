#pragma once

// A learner's record at its fullest, for the progress benchmarks: 200 tests spread over many
// weeks and sixty keys with mistakes.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include "course/key_stats.h"
#include "typing/test_result.h"

namespace keystrel::bench {

// A date `day` days and some hours into 2026, so the tests spread over many weeks.
inline QString dateOn(int day, int hour) {
  return QDateTime(QDate(2026, 1, 1).addDays(day), QTime(hour % 24, 15), QTimeZone::utc())
      .toString(Qt::ISODateWithMs);
}

inline QList<typing::TestResult> history() {
  QList<typing::TestResult> results;
  for (int i = 0; i < 200; ++i) {
    typing::TestResult result;
    result.date = dateOn(200 - i / 3, i);
    result.wpm = 30 + i % 40;
    result.accuracy = 85 + (i % 150) / 10.0;
    results.append(result);
  }
  return results;
}

// Sixty keys, letters, digits, punctuation and some from other layouts, each with a few keys
// pressed in its place; equal counts leave ties for the collation to settle.
inline course::KeyStatsMap keyStats() {
  const QString characters = QStringLiteral(
      "abcdefghijklmnopqrstuvwxyz0123456789;',./[]-=\\`"
      "\u00E9\u00E8\u00E0\u00FC\u00F6\u00E4\u00DF\u00E7\u00F1\u00F8\u00E5\u00E6\u00EC");
  course::KeyStatsMap stats;
  for (int i = 0; i < characters.size(); ++i) {
    course::KeyStats& entry = stats[characters.mid(i, 1)];
    entry.attempts = 200 + i * 7;
    entry.correct = entry.attempts - 3 - i % 11;
    entry.mistakes[characters.mid((i + 1) % characters.size(), 1)] = 1 + i % 4;
    entry.mistakes[characters.mid((i + 7) % characters.size(), 1)] = 1 + i % 3;
    entry.mistakes[course::kCaseMistake] = 1;
  }
  return stats;
}

}  // namespace keystrel::bench
