#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace keystrel::charts {
class ChartFrame;
}
namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// One bar of wrong attempts: a finger, or a key.
struct BarRowItem {
  QString label;
  QColor colour;
  bool colouredLabel = false;  // the label in the bar's colour
  double wrong = 0;
  double attempts = 0;
  double accuracy = 100;
  QString finger;  // the tooltip's finger line
};

// Horizontal bars of wrong attempts, one row per item, with a tooltip per row.
charts::ChartFrame* barRowsChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                 const QList<BarRowItem>& items, int labelWidth);

}  // namespace keystrel::progress::ui
