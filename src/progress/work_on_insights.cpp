#include "progress/work_on_insights.h"

#include "keyboard/key_label.h"
#include "progress/counted_noun.h"
#include "progress/key_display.h"
#include "progress/percent_text.h"

namespace keystrel::progress {
namespace {

const QString kNoneYet = QStringLiteral("None yet");
const QString kNeedsMorePresses = QStringLiteral("Needs more presses");

Insight shown(const QString& label, const QString& figure, const QString& detail) {
  return {label, figure, figure, detail};
}

Insight weakestKey(const QList<course::WeakKey>& weak, const keyboard::KeyboardLayout& layout) {
  const QString label = QStringLiteral("Weakest key");
  if (weak.isEmpty()) return shown(label, kNoneYet, kNeedsMorePresses);
  const course::WeakKey& key = weak.front();
  return shown(label, keyboard::keyLabel(key.key, layout),
               wholePercent(key.accuracy) + QStringLiteral(" accurate"));
}

Insight commonestMistake(const QList<MistakePair>& pairs, const keyboard::KeyboardLayout& layout) {
  const QString label = QStringLiteral("Most common mistake");
  if (pairs.isEmpty()) return shown(label, kNoneYet, QStringLiteral("Recorded from now on"));
  const MistakePairText figure = mistakePairText(pairs.front(), layout);
  return {label, figure.shown, figure.spoken,
          countedNoun(pairs.front().count, QStringLiteral("time"), QStringLiteral("times"))};
}

Insight weakestFingerInsight(const std::optional<FingerRow>& finger) {
  const QString label = QStringLiteral("Weakest finger");
  if (!finger) return shown(label, kNoneYet, kNeedsMorePresses);
  return shown(label, keyboard::fingerName(finger->finger),
               oneDecimalPercent(finger->accuracy) + QStringLiteral(" accurate"));
}

Insight overallAccuracy(const KeyTotals& totals) {
  return shown(
      QStringLiteral("Overall accuracy"), oneDecimalPercent(totals.accuracy),
      countedNoun(totals.total, QStringLiteral("keystroke"), QStringLiteral("keystrokes")));
}

Insight averageSpeed(const typing::HistoryStats& history) {
  const QString label = QStringLiteral("Average speed");
  if (history.tests <= 0)
    return shown(label, QStringLiteral("No tests"), QStringLiteral("Take a typing test"));
  return shown(label, QStringLiteral("%1 wpm").arg(history.averageWpm),
               QStringLiteral("over ") +
                   countedNoun(history.tests, QStringLiteral("test"), QStringLiteral("tests")));
}

}  // namespace

QList<Insight> workOnInsights(const InsightSources& sources,
                              const keyboard::KeyboardLayout& layout) {
  return {weakestKey(sources.weakKeys, layout), commonestMistake(sources.mistakePairs, layout),
          weakestFingerInsight(sources.weakestFinger), overallAccuracy(sources.totals),
          averageSpeed(sources.history)};
}

MistakePairText mistakePairText(const MistakePair& pair, const keyboard::KeyboardLayout& layout) {
  const QString wanted = keyDisplayLabel(pair.expected, layout);
  const QString pressed = keyDisplayLabel(pair.typed, layout);
  return {QStringLiteral("%1 \u2192 %2").arg(wanted, pressed),
          QStringLiteral("%1 pressed as %2").arg(wanted, pressed)};
}

}  // namespace keystrel::progress
