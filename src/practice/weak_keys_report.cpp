/*
 * Compares each round key's earlier accuracy with its accuracy in the drill just finished, giving
 * one line of ready-made text per key in the order given.
 */
#include "practice/weak_keys_report.h"

#include <cmath>

#include "core/rounding.h"

namespace keystrel::practice {
namespace {

// Takes whole points: 8 gives "Up 8 points", -1 gives "Down 1 point" and 0 gives "Steady".
QString pointsChange(int change) {
  if (change == 0) return QStringLiteral("Steady");
  const int size = std::abs(change);
  return QStringLiteral("%1 %2 %3")
      .arg(change > 0 ? QStringLiteral("Up") : QStringLiteral("Down"))
      .arg(size)
      .arg(size == 1 ? QStringLiteral("point") : QStringLiteral("points"));
}

}  // namespace

QList<WeakKeyReportLine> weakKeyReport(const QList<course::WeakKey>& roundKeys,
                                       const course::KeyStatsMap& drillStats) {
  QList<WeakKeyReportLine> lines;
  for (const course::WeakKey& weak : roundKeys) {
    const int before = static_cast<int>(core::roundHalfUp(weak.accuracy));
    WeakKeyReportLine line{weak.key,
                           QStringLiteral("Before %1%").arg(before),
                           QStringLiteral("This drill not typed"),
                           {}};
    const course::KeyStats* typed = drillStats.find(weak.key);
    // A key missing from the drill's stats, or there with no attempts, keeps "This drill not
    // typed" and an empty change.
    if (typed && typed->attempts > 0) {
      const int now = static_cast<int>(core::roundHalfUp(course::keyAccuracy(*typed)));
      line.thisDrill = QStringLiteral("This drill %1%").arg(now);
      // Subtracts the rounded figures so the change agrees with those on show: 81.6 and 90.4
      // appear as 82% and 90%, giving 8 points, where the raw difference of 8.8 would round to 9.
      line.change = pointsChange(now - before);
    }
    lines.append(line);
  }
  return lines;
}

}  // namespace keystrel::practice
