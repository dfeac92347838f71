#pragma once

#include <QList>

#include "progress/activity_days.h"

class QWidget;

namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// Tests and game rounds per day as stacked columns, with the legend and a note under them.
QWidget* activityChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                       const QList<ActivityDay>& days);

}  // namespace keystrel::progress::ui
