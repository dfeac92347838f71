/*
 * Supplies the fixed list of tabs and decides whether there is any progress to show. The keystroke
 * check sums the key statistics first, so entries without attempts do not count.
 */
#include "progress/progress_contents.h"

#include "progress/key_totals.h"

namespace keystrel::progress {
namespace {

// Either sign is enough: a play count above zero or a recent round still in the list.
bool played(const GamePlay& play) {
  return timesPlayed(play) > 0 || !play.recent.isEmpty();
}

}  // namespace

const QList<ProgressTabEntry>& progressTabs() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const QList<ProgressTabEntry> kTabs{
      {ProgressTab::Overview, QStringLiteral("overview"), QStringLiteral("Overview")},
      {ProgressTab::Learning, QStringLiteral("learning"), QStringLiteral("Learning")},
      {ProgressTab::Games, QStringLiteral("games"), QStringLiteral("Games")},
      {ProgressTab::Analysis, QStringLiteral("analysis"), QStringLiteral("Typing")},
  };
  return kTabs;
}

bool hasAnyProgress(const course::LearningRecord& record, const QList<typing::TestResult>& results,
                    const GamePlay& catchLetter, const GamePlay& rocketTyping) {
  return !record.lessons.isEmpty() || !results.isEmpty() ||
         hasRecordedKeystrokes(keyTotals(record.keyStats)) || played(catchLetter) ||
         played(rocketTyping);
}

}  // namespace keystrel::progress
