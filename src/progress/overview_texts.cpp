/*
 * Builds the wording for the Overview tab: figure labels, the keys typed line and the spoken
 * summaries of the two trend charts. Each function works only from its arguments. The spoken texts
 * take first and latest from the ends of the point list, but best from the history statistics.
 */
#include "progress/overview_texts.h"

#include "core/number_format.h"
#include "progress/counted_noun.h"
#include "progress/percent_text.h"

namespace keystrel::progress {

QString testsTakenLabel(int tests) {
  return tests == 1 ? QStringLiteral("Test taken") : QStringLiteral("Tests taken");
}

std::optional<KeysTypedLine> keysTypedLine(double totalKeystrokes) {
  // Written as a negation so that a NaN total also gives no line.
  if (!(totalKeystrokes > 0)) return std::nullopt;
  const QString noun = totalKeystrokes == 1 ? QStringLiteral("key") : QStringLiteral("keys");
  return KeysTypedLine{core::formatGroupedNumber(totalKeystrokes),
                       QStringLiteral(" %1 typed across lessons, tests and games").arg(noun)};
}

bool trendShowsDots(int pointCount) {
  return pointCount <= kTrendDotLimit;
}

QString speedTrendSpoken(const QList<typing::ChartPoint>& points,
                         const typing::HistoryStats& stats) {
  // Needed before front() and back(), which must not be called on an empty list. A single point
  // serves as both first and latest.
  if (points.isEmpty()) return {};
  return QStringLiteral("%1. First %2 wpm, latest %3 wpm, best %4 wpm.")
      .arg(countedNoun(points.size(), QStringLiteral("test"), QStringLiteral("tests")))
      .arg(points.front().wpm)
      .arg(points.back().wpm)
      .arg(stats.bestWpm);
}

QString accuracyTrendSpoken(const QList<typing::ChartPoint>& points,
                            const typing::HistoryStats& stats) {
  if (points.isEmpty()) return {};
  // One arg() call with all three texts replaces the markers in a single pass, so the percent
  // signs in the inserted figures cannot be taken for markers.
  return QStringLiteral("First %1, latest %2, best %3.")
      .arg(oneDecimalPercent(points.front().accuracy), oneDecimalPercent(points.back().accuracy),
           oneDecimalPercent(stats.bestAccuracy));
}

}  // namespace keystrel::progress
