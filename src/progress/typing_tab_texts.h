#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "keyboard/keyboard_layout.h"
#include "progress/activity_days.h"
#include "progress/finger_rows.h"
#include "progress/key_stat_rows.h"
#include "progress/key_totals.h"

namespace keystrel::progress {

// The share of right and wrong keystrokes, in percent; the two add up to 100, and the wrong
// share is 0 with no keystroke.
struct CorrectShares {
  double correct = 100;
  double wrong = 0;

  bool operator==(const CorrectShares&) const = default;
};

CorrectShares correctShares(const KeyTotals& totals);

// "{correct} correct and {wrong} wrong out of {total}."
QString correctShareSummary(const KeyTotals& totals);

// "Left hand 95.2%, Right hand 97%", or the panel's plain description without hand rows.
QString handRowsDescription(const QList<HandRow>& hands);

// "Left index: 3 wrong of 40. Right index: 0 wrong of 12"
QString fingerRowsSummary(const QList<FingerRow>& fingers);

// "F: 6 wrong. J: 2 wrong"
QString difficultKeysSummary(const QList<KeyStatRow>& difficult,
                             const keyboard::KeyboardLayout& layout);

// What the mistakes panel says when it has no pair to show.
QString noMistakePairsText(const MistakeCoverage& coverage);

// The note under the mistakes table when some wrong attempts have no pair; none otherwise.
std::optional<QString> mistakeCoverageNote(const MistakeCoverage& coverage);

inline constexpr int kKeyPerformanceRows = 10;

// How many key rows the table shows, folded or not.
int keyPerformanceRowsShown(int rowCount, bool expanded);

// "Show all 12" or "Show fewer"; none when every row fits folded.
std::optional<QString> keyPerformanceToggleText(int rowCount, bool expanded);

inline constexpr int kScatterMinimumPoints = 3;

// "Complete 1 more typing test to see …" while there are too few points to plot; none after.
std::optional<QString> scatterPromptText(int pointCount);

// "12 tests plotted."
QString scatterSummary(int pointCount);

// One sentence per day with anything in it, joined by a full stop and a space.
QString activitySummary(const QList<ActivityDay>& days);

}  // namespace keystrel::progress
