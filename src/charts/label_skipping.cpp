/*
 * Thins axis labels in one greedy pass, measuring from the last one kept.
 */
#include "charts/label_skipping.h"

namespace keystrel::charts {

QList<int> visibleLabels(const QList<AxisLabel>& labels, double minGap) {
  QList<int> shown;
  double lastEnd = 0;
  for (int i = 0; i < labels.size(); ++i) {
    const double start = labels[i].centre - labels[i].width / 2;
    // With lastEnd 40 and minGap 16, a start of 55 is skipped and 56 kept.
    if (!shown.isEmpty() && start < lastEnd + minGap) continue;
    shown.append(i);
    lastEnd = labels[i].centre + labels[i].width / 2;
  }
  return shown;
}

}  // namespace keystrel::charts
