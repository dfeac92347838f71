#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "course/key_stats.h"
#include "course/weak_keys.h"

namespace keystrel::practice {

// One round key in the weak-keys drill's result: its accuracy when the round was fixed, in
// this drill, and the change between the two rounded figures.
struct WeakKeyReportLine {
  QString key;
  QString before;     // "Before 82%"
  QString thisDrill;  // "This drill 91%", or "This drill not typed"
  QString change;     // "Up 9 points", "Down 1 point", "Steady", or empty when not typed
};

QList<WeakKeyReportLine> weakKeyReport(const QList<course::WeakKey>& roundKeys,
                                       const course::KeyStatsMap& drillStats);

}  // namespace keystrel::practice
