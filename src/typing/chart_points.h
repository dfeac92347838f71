#pragma once

#include <QList>
#include <QString>

#include "typing/test_result.h"

namespace keystrel::typing {

// One test as the charts plot it.
struct ChartPoint {
  QString label;  // its place, oldest first: "1", "2" …
  int wpm = 0;
  double accuracy = 0;  // one decimal
  QString date;

  bool operator==(const ChartPoint&) const = default;
};

// The newest `count` results (given newest first), oldest first.
QList<ChartPoint> chartPoints(const QList<TestResult>& results, int count = 30);

struct ValueRange {
  double min = 0;
  double max = 0;

  bool operator==(const ValueRange&) const = default;
};

// From 0 to 15 % above the highest speed (at least 10), up to the next ten.
ValueRange speedAxisRange(double highestWpm);
// From 4 below the lowest accuracy, whole and not below 0, to 100.
ValueRange accuracyAxisRange(double lowestAccuracy);

}  // namespace keystrel::typing
