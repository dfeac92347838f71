#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "typing/chart_points.h"
#include "typing/history_stats.h"

namespace keystrel::progress {

// "Test taken" for one test, "Tests taken" otherwise.
QString testsTakenLabel(int tests);

// The line under the test figures, its count in bold: "1,204" and " keys typed across
// lessons, tests and games"; none before any keystroke is counted.
struct KeysTypedLine {
  QString count;
  QString rest;

  bool operator==(const KeysTypedLine&) const = default;
};

std::optional<KeysTypedLine> keysTypedLine(double totalKeystrokes);

inline constexpr int kTrendDotLimit = 40;

// The trend lines draw a dot at every point only while there are this few.
bool trendShowsDots(int pointCount);

// The speed trend for a screen reader: "{count} tests. First … wpm, latest … wpm, best … wpm."
// `points` oldest first; empty without points.
QString speedTrendSpoken(const QList<typing::ChartPoint>& points,
                         const typing::HistoryStats& stats);

// "First 95%, latest 97.5%, best 99%."; empty without points.
QString accuracyTrendSpoken(const QList<typing::ChartPoint>& points,
                            const typing::HistoryStats& stats);

}  // namespace keystrel::progress
