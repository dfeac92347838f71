#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "charts/series.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::charts {

// The box a chart draws in: as wide as its container, of a fixed height, with each series'
// colour looked up by its key and the axis text's font and colour.
class ChartFrame : public QWidget {
  Q_OBJECT

 public:
  ChartFrame(const shell::ui::Palette& palette, shell::ui::Motion& motion, SeriesDefinitions series,
             int height, QWidget* parent = nullptr);

  const shell::ui::Palette& palette() const { return m_palette; }
  // What the chart's tooltip bubble moves with.
  shell::ui::Motion& motion() const { return m_motion; }
  const SeriesDefinitions& series() const { return m_series; }
  // The series' colour, or the foreground colour for an unknown key.
  QColor colour(const QString& key) const;
  // Axis and ring texts take their size from the chart's style, which also lays them out.
  QFont axisFont(double pixelSize = 12.0) const;
  QColor axisColour() const;

  // The chart that fills the frame; the frame owns it.
  void setChart(QWidget* chart);
  QWidget* chart() const { return m_chart; }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  SeriesDefinitions m_series;
  QWidget* m_chart = nullptr;
};

}  // namespace keystrel::charts
