#pragma once

#include <optional>

#include <QColor>
#include <QList>
#include <QVariant>
#include <QWidget>

#include "charts/series.h"

namespace keystrel::shell::ui {
class Bubble;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::charts {

class ChartFrame;

// One line of a tooltip: an optional colour swatch, a label and a value.
struct TooltipRow {
  std::optional<QColor> swatch;
  QString label;
  QString value;

  bool operator==(const TooltipRow&) const = default;
};

// A number in the en-GB way (1,234); anything else as its text.
QString tooltipValue(const QVariant& value);

// One swatched row per series that the point has a value for, in series order.
QList<TooltipRow> seriesRows(const ChartFrame& frame, const QVariantMap& point);

// The bubble of a chart's tooltip, over `chart`'s window; its content is a ChartTooltip.
shell::ui::Bubble* chartTooltipBubble(const ChartFrame& frame, QWidget* chart);
// Shows the card beside `anchor` (in the chart's coordinates): right of it when it fits,
// else left of it, and kept inside the chart.
void showChartTooltip(shell::ui::Bubble& bubble, QWidget* chart, const QPointF& anchor,
                      const QString& title, const QList<TooltipRow>& rows);

// What the small card that follows the pointer over a chart holds: a bold title and its
// rows. It is shown in the one tooltip bubble, over the window.
class ChartTooltip : public QWidget {
  Q_OBJECT

 public:
  explicit ChartTooltip(const shell::ui::Palette& palette);

  void setContent(const QString& title, const QList<TooltipRow>& rows);
  QString title() const { return m_title; }
  const QList<TooltipRow>& rows() const { return m_rows; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  QString m_title;
  QList<TooltipRow> m_rows;
};

}  // namespace keystrel::charts
