#pragma once

#include <QList>

#include "progress/scatter_points.h"

namespace keystrel::charts {
class ChartFrame;
}
namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// One dot per test: speed across, accuracy up.
charts::ChartFrame* speedAccuracyChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                       const QList<ScatterPoint>& points);

}  // namespace keystrel::progress::ui
