#pragma once

#include <QList>

#include "typing/chart_points.h"
#include "typing/ui/performance_chart.h"

namespace keystrel::charts {
class ChartFrame;
}
namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// Speed or accuracy over every test, oldest first, as a smooth line.
charts::ChartFrame* trendChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                               const QList<typing::ChartPoint>& points,
                               typing::ui::ChartMetric metric);

}  // namespace keystrel::progress::ui
