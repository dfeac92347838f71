#pragma once

#include <QList>
#include <QWidget>

#include "typing/chart_points.h"
#include "typing/test_result.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::charts {
class ChartFrame;
class LineChart;
}  // namespace keystrel::charts
namespace keystrel::shell::ui {
class Motion;
class Palette;
class RadioGroup;
}  // namespace keystrel::shell::ui

namespace keystrel::typing::ui {

enum class ChartMetric { Speed, Accuracy };

// What screen readers hear in place of the drawing.
QString performanceSummary(const QList<ChartPoint>& points, ChartMetric metric);

// Speed or accuracy over the newest tests, oldest first, as an area chart; with fewer than
// two tests, a note that one more is needed.
class PerformanceChart : public QWidget {
  Q_OBJECT

 public:
  PerformanceChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                   const QList<TestResult>& results, int limit = 30, QWidget* parent = nullptr);

  ChartMetric metric() const { return m_metric; }
  void setMetric(ChartMetric metric);
  // Null while there are too few points to draw.
  charts::LineChart* chart() const { return m_chart; }
  charts::ChartFrame* frame() const { return m_frame; }

 private:
  void showChart();

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  QList<ChartPoint> m_points;
  ChartMetric m_metric = ChartMetric::Speed;
  shell::ui::RadioGroup* m_metrics = nullptr;
  charts::ChartFrame* m_frame = nullptr;
  charts::LineChart* m_chart = nullptr;
  QVBoxLayout* m_column;
};

}  // namespace keystrel::typing::ui
