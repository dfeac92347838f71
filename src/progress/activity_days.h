#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QTimeZone>

#include "progress/game_round.h"
#include "typing/test_result.h"

namespace keystrel::progress {

// The calendar day of a moment in the time zone, as "2026-03-07"; none when the text is not
// a date.
std::optional<QString> localDayKey(const QString& isoDate, const QTimeZone& zone);

struct ActivityDay {
  QString day;  // its day key
  int tests = 0;
  int catchLetter = 0;
  int rocketTyping = 0;

  bool operator==(const ActivityDay&) const = default;
};

inline constexpr int kActivityDayCount = 14;

// The fourteen calendar days ending with the latest day anything was done (not today), with
// what was done on each; empty when nothing dated was. The screen passes the system's zone.
QList<ActivityDay> activityDays(const QList<typing::TestResult>& tests,
                                const QList<GameRound>& catchLetterRounds,
                                const QList<GameRound>& rocketTypingRounds, const QTimeZone& zone);

bool hasActivity(const ActivityDay& day);

// A day key as the chart labels it: "14 Dec".
QString activityDayLabel(const QString& dayKey);

}  // namespace keystrel::progress
