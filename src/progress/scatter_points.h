#pragma once

#include <QList>
#include <QString>

#include "typing/test_result.h"

namespace keystrel::progress {

// One test on the speed against accuracy chart.
struct ScatterPoint {
  double wpm = 0;
  double accuracy = 0;  // one decimal
  QString date;

  bool operator==(const ScatterPoint&) const = default;
};

// The tests (given newest first, as the history keeps them) oldest first, leaving out any
// whose speed or accuracy is not a finite number.
QList<ScatterPoint> scatterPoints(const QList<typing::TestResult>& results);

}  // namespace keystrel::progress
