#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/weak_keys.h"
#include "keyboard/keyboard_layout.h"
#include "progress/finger_rows.h"
#include "progress/key_stat_rows.h"
#include "progress/key_totals.h"
#include "progress/mistake_pairs.h"
#include "typing/history_stats.h"

namespace keystrel::progress {

// One line of "What to work on": a label over a figure, and a detail under it.
struct Insight {
  QString label;
  QString figure;
  QString spokenFigure;  // the figure as a screen reader says it
  QString detail;

  bool operator==(const Insight&) const = default;
};

// What the short version is made from; each figure comes from its own function.
struct InsightSources {
  QList<course::WeakKey> weakKeys;  // worst first
  QList<MistakePair> mistakePairs;  // commonest first
  std::optional<FingerRow> weakestFinger;
  KeyTotals totals;
  typing::HistoryStats history;
  // Whether any key, and any finger, has been pressed often enough to be judged: without
  // a weak one, an accurate typist hears that nothing is below the mark, not that more
  // presses are needed.
  bool keyJudged = false;
  bool fingerJudged = false;
};

// True when some key has the attempts a weak key needs.
bool anyKeyJudged(const QList<KeyStatRow>& rows);
// True when some finger has the attempts the weakest finger needs.
bool anyFingerJudged(const QList<FingerRow>& fingers);

// The five insights in order: weakest key, most common mistake, weakest finger, overall
// accuracy and average speed.
QList<Insight> workOnInsights(const InsightSources& sources,
                              const keyboard::KeyboardLayout& layout);

struct MistakePairText {
  QString shown;   // "F → D"
  QString spoken;  // "F pressed as D"
};

MistakePairText mistakePairText(const MistakePair& pair, const keyboard::KeyboardLayout& layout);

}  // namespace keystrel::progress
