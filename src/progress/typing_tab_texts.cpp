/*
 * Writes the texts of the Typing tab from figures worked out elsewhere: shares, hand and finger
 * rows, difficult keys, mistakes, the key table, the scatter chart and daily activity. The
 * functions hold no state and do not sort, so lists are read out in the order given. Those
 * returning an optional use none to say that the text should not be shown.
 */
#include "progress/typing_tab_texts.h"

#include <algorithm>

#include <QStringList>

#include "core/number_format.h"
#include "keyboard/finger.h"
#include "progress/counted_noun.h"
#include "progress/key_display.h"
#include "progress/percent_text.h"

namespace keystrel::progress {
namespace {

// Goes between parts only, so a joined summary has no full stop at its end, and no parts give an
// empty string.
const QString kSentenceJoin = QStringLiteral(". ");

QString number(double value) {
  return core::formatGroupedNumber(value);
}

}  // namespace

CorrectShares correctShares(const KeyTotals& totals) {
  // Without a keystroke the defaults of the struct stand: 100 correct and 0 wrong.
  if (totals.total <= 0) return {};
  // Tenths of a percent from the whole counts, rounded once, so the two shares add up to
  // exactly 100 and every place that shows one shows the same figure.
  const auto total = static_cast<qint64>(totals.total);
  const auto wrong = static_cast<qint64>(totals.wrong);
  // This is wrong * 1000 / total rounded half up in integers, with both sides doubled so that half
  // of the total can be added exactly. For 1 wrong of 3: (2000 + 3) / 6 is 333, giving 33.3 wrong
  // and 66.7 correct.
  const qint64 wrongTenths = (wrong * 2000 + total) / (2 * total);
  return {static_cast<double>(1000 - wrongTenths) / 10, static_cast<double>(wrongTenths) / 10};
}

QString correctShareSummary(const KeyTotals& totals) {
  return QStringLiteral("%1 correct and %2 wrong out of %3.")
      .arg(number(totals.correct), number(totals.wrong), number(totals.total));
}

QString handRowsDescription(const QList<HandRow>& hands) {
  // With no hand to report, the text describes the panel instead of leaving it blank.
  if (hands.isEmpty()) return QStringLiteral("Which finger causes the most trouble.");
  QStringList parts;
  for (const HandRow& hand : hands) {
    const QString side =
        hand.hand == keyboard::Hand::Left ? QStringLiteral("Left") : QStringLiteral("Right");
    parts.append(QStringLiteral("%1 hand %2").arg(side, oneDecimalPercent(hand.accuracy)));
  }
  return parts.join(QStringLiteral(", "));
}

QString fingerRowsSummary(const QList<FingerRow>& fingers) {
  QStringList parts;
  for (const FingerRow& row : fingers) {
    parts.append(
        QStringLiteral("%1: %2 wrong of %3")
            .arg(keyboard::fingerName(row.finger), number(row.wrong), number(row.attempts)));
  }
  return parts.join(kSentenceJoin);
}

QString difficultKeysSummary(const QList<KeyStatRow>& difficult,
                             const keyboard::KeyboardLayout& layout) {
  QStringList parts;
  for (const KeyStatRow& row : difficult)
    parts.append(
        QStringLiteral("%1: %2 wrong").arg(keyDisplayLabel(row.key, layout), number(row.wrong)));
  return parts.join(kSentenceJoin);
}

QString noMistakePairsText(const MistakeCoverage& coverage) {
  // Reached when there is no pair to show, so wrong attempts here mean that mistakes were counted
  // without the key pressed. Saying that none were recorded would then be untrue.
  if (coverage.wrong > 0) {
    return QStringLiteral(
        "Which wrong key you press is recorded from now on. Your earlier mistakes were "
        "counted, but not what was pressed, so this fills in as you type.");
  }
  return QStringLiteral("No mistakes recorded yet.");
}

std::optional<QString> mistakeCoverageNote(const MistakeCoverage& coverage) {
  // The note appears only if some wrong attempts lack a pair: 30 recorded of 42 gives "Based on 30
  // of 42", while equal sums give none.
  if (!(coverage.recorded < coverage.wrong)) return std::nullopt;
  return QStringLiteral(
             "Based on %1 of %2 wrong attempts. The rest were counted before this was "
             "recorded, or were letters that reached the ground in Catch the Letter.")
      .arg(number(coverage.recorded), number(coverage.wrong));
}

int keyPerformanceRowsShown(int rowCount, bool expanded) {
  // Folded, 25 rows show 10 and 6 rows show 6.
  return expanded ? rowCount : std::min(rowCount, kKeyPerformanceRows);
}

std::optional<QString> keyPerformanceToggleText(int rowCount, bool expanded) {
  // Tested before the expanded state, so a table with 10 rows or fewer has no toggle even when it
  // is marked as expanded.
  if (rowCount <= kKeyPerformanceRows) return std::nullopt;
  if (expanded) return QStringLiteral("Show fewer");
  return QStringLiteral("Show all %1").arg(number(rowCount));
}

std::optional<QString> scatterPromptText(int pointCount) {
  // Two points leave 1 missing and the singular "test"; from three points on, nothing is missing
  // and the prompt goes away.
  const int missing = kScatterMinimumPoints - pointCount;
  if (missing <= 0) return std::nullopt;
  return QStringLiteral("Complete %1 more typing %2 to see how your speed and accuracy relate.")
      .arg(missing)
      .arg(missing == 1 ? QStringLiteral("test") : QStringLiteral("tests"));
}

QString scatterSummary(int pointCount) {
  return countedNoun(pointCount, QStringLiteral("test"), QStringLiteral("tests")) +
         QStringLiteral(" plotted.");
}

QString activitySummary(const QList<ActivityDay>& days) {
  QStringList parts;
  for (const ActivityDay& day : days) {
    // Days without activity are left out, so a wholly idle period gives an empty summary.
    if (!hasActivity(day)) continue;
    parts.append(QStringLiteral("%1: %2, %3 Catch the Letter, %4 Rocket Typing")
                     .arg(day.day,
                          countedNoun(day.tests, QStringLiteral("test"), QStringLiteral("tests")),
                          number(day.catchLetter), number(day.rocketTyping)));
  }
  return parts.join(kSentenceJoin);
}

}  // namespace keystrel::progress
