/*
 * Words the short insights from figures worked out elsewhere. workOnInsights calls one helper per
 * insight, and the helpers return a fallback line where their figure is missing, so the list keeps
 * its length and order whatever is on record. The two judged checks are run by the caller
 * beforehand, and their answers choose between "nothing is below the mark" and "needs more
 * presses".
 */
#include "progress/work_on_insights.h"

#include <algorithm>

#include "keyboard/key_label.h"
#include "progress/counted_noun.h"
#include "progress/key_display.h"
#include "progress/percent_text.h"
#include "progress/typing_tab_texts.h"

namespace keystrel::progress {
namespace {

const QString kNoneYet = QStringLiteral("None yet");
const QString kNeedsMorePresses = QStringLiteral("Needs more presses");

// For figures that read aloud just as they are written: the same text goes into both the shown and
// the spoken field.
Insight shown(const QString& label, const QString& figure, const QString& detail) {
  return {label, figure, figure, detail};
}

// Takes the front of the list without comparing, so the list must already be sorted. The judged
// flag matters only when the list is empty. The percentage in that text is read from a default
// WeakKeyRule, so it follows the rule if its threshold changes.
Insight weakestKey(const QList<course::WeakKey>& weak, bool judged,
                   const keyboard::KeyboardLayout& layout) {
  const QString label = QStringLiteral("Weakest key");
  if (weak.isEmpty())
    return shown(label, kNoneYet,
                 judged ? QStringLiteral("No key is below %1%").arg(course::WeakKeyRule{}.threshold)
                        : kNeedsMorePresses);
  const course::WeakKey& key = weak.front();
  return shown(label, keyboard::keyLabel(key.key, layout),
               oneDecimalPercent(key.accuracy) + QStringLiteral(" accurate"));
}

// The one insight whose spoken figure differs from the shown one, so it fills the fields directly
// when there is a pair.
Insight commonestMistake(const QList<MistakePair>& pairs, const keyboard::KeyboardLayout& layout) {
  const QString label = QStringLiteral("Most common mistake");
  if (pairs.isEmpty()) return shown(label, kNoneYet, QStringLiteral("Recorded from now on"));
  const MistakePairText figure = mistakePairText(pairs.front(), layout);
  return {label, figure.shown, figure.spoken,
          countedNoun(pairs.front().count, QStringLiteral("time"), QStringLiteral("times"))};
}

// The mark quoted here is the weak key threshold. Whatever picks the weakest finger has to use the
// same mark, or the sentence would name the wrong percentage.
Insight weakestFingerInsight(const std::optional<FingerRow>& finger, bool judged) {
  const QString label = QStringLiteral("Weakest finger");
  if (!finger)
    return shown(label, kNoneYet,
                 judged
                     ? QStringLiteral("No finger is below %1%").arg(course::WeakKeyRule{}.threshold)
                     : kNeedsMorePresses);
  return shown(label, keyboard::fingerName(finger->finger),
               oneDecimalPercent(finger->accuracy) + QStringLiteral(" accurate"));
}

// Has no fallback for zero keystrokes; the typing tab asks for these insights only once some are
// recorded.
Insight overallAccuracy(const KeyTotals& totals) {
  // The share the ring shows, so the two figures never disagree.
  return shown(
      QStringLiteral("Overall accuracy"), oneDecimalPercent(correctShares(totals).correct),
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
  return {weakestKey(sources.weakKeys, sources.keyJudged, layout),
          commonestMistake(sources.mistakePairs, layout),
          weakestFingerInsight(sources.weakestFinger, sources.fingerJudged),
          overallAccuracy(sources.totals), averageSpeed(sources.history)};
}

// A key with exactly the minimum number of attempts counts as judged, and an empty list gives
// false.
bool anyKeyJudged(const QList<KeyStatRow>& rows) {
  const double needed = course::WeakKeyRule{}.minimumAttempts;
  return std::any_of(rows.begin(), rows.end(),
                     [needed](const KeyStatRow& row) { return row.attempts >= needed; });
}

// Fingers have a minimum of their own, separate from the one for keys, and reaching it exactly is
// enough.
bool anyFingerJudged(const QList<FingerRow>& fingers) {
  return std::any_of(fingers.begin(), fingers.end(), [](const FingerRow& row) {
    return row.attempts >= kWeakestFingerMinimumAttempts;
  });
}

MistakePairText mistakePairText(const MistakePair& pair, const keyboard::KeyboardLayout& layout) {
  const QString wanted = keyDisplayLabel(pair.expected, layout);
  const QString pressed = keyDisplayLabel(pair.typed, layout);
  return {QStringLiteral("%1 \u2192 %2").arg(wanted, pressed),
          QStringLiteral("%1 pressed as %2").arg(wanted, pressed)};
}

}  // namespace keystrel::progress
