/*
 * Plots either the speed or the accuracy of the newest tests, with a pair of radio buttons to
 * switch between them. The constructor turns the results into points once; showChart() then builds
 * a new frame and chart from those points for each metric chosen. The radio group and callers in
 * code both go through setMetric(), which keeps the buttons and the drawing in step. With fewer
 * than two points there is only a dashed note, and the radio group, frame and chart stay null.
 */
#include "typing/ui/performance_chart.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "charts/chart_frame.h"
#include "charts/line_chart.h"
#include "core/rounding.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/palette.h"
#include "typing/formatters.h"

namespace keystrel::typing::ui {

namespace {

using shell::ColourRole;

constexpr int kChartHeight = 280;
// Each key serves both as a radio button's value and as the key of its series, so the chart data
// and the series definition find each other. Keep them above the definitions, which read them
// while the file's globals are initialised from top to bottom.
const QString kSpeed = QStringLiteral("wpm");
const QString kAccuracy = QStringLiteral("accuracy");

const charts::SeriesDefinition kSpeedSeries{kSpeed, QStringLiteral("Speed (wpm)"),
                                            shell::kChart1Role};
const charts::SeriesDefinition kAccuracySeries{kAccuracy, QStringLiteral("Accuracy (%)"),
                                               ColourRole::Chart3};

// The dashed box that stands where the chart will be.
class WaitingForPoints : public shell::ui::WrappedLabel {
 public:
  WaitingForPoints(const shell::ui::Palette& palette, QWidget* parent)
      : WrappedLabel(
            QStringLiteral("Finish one more test to see your speed and accuracy plotted over "
                           "time."),
            parent)
      , m_palette(palette) {
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(160);
    setMargin(24);
    shell::ui::applyTextStyle(this, palette, shell::ui::kMutedText);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_palette.color(ColourRole::Border), 1, Qt::DashLine));
    // A 1 px pen is centred on its path, so the half-pixel inset makes the line fill whole pixels
    // inside the widget. At a width of 200 the path runs from 0.5 to 199.5 and the line covers the
    // first and the last pixel.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), shell::ui::kRadiusLarge,
                            shell::ui::kRadiusLarge);
    // QLabel paints with a painter of its own, and a widget can have only one active at a time, so
    // this one has to end first.
    painter.end();
    QLabel::paintEvent(event);
  }

 private:
  const shell::ui::Palette& m_palette;
};

// Rounds before formatting, so a half goes up: 96.5 reads as 97.
QString wholeNumber(double value) {
  return QString::number(core::roundHalfUp(value), 'f', 0);
}

}  // namespace

// Takes the first point as the oldest and the last as the newest, so the list must be in that
// order. No points give an empty text.
QString performanceSummary(const QList<ChartPoint>& points, ChartMetric metric) {
  if (points.isEmpty()) return {};
  const ChartPoint& first = points.front();
  const ChartPoint& last = points.back();
  if (metric == ChartMetric::Speed) {
    return QStringLiteral(
               "Speed over your last %1 tests, oldest first: from %2 to %3 words per "
               "minute.")
        .arg(points.size())
        .arg(first.wpm)
        .arg(last.wpm);
  }
  return QStringLiteral("Accuracy over your last %1 tests, oldest first: from %2% to %3%.")
      .arg(points.size())
      .arg(wholeNumber(first.accuracy), wholeNumber(last.accuracy));
}

PerformanceChart::PerformanceChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                   const QList<TestResult>& results, int limit, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_points(chartPoints(results, limit))
    , m_column(new QVBoxLayout(this)) {
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(shell::ui::kSpace3);
  // One point makes no line. Returning here leaves m_metrics null, which is also what makes
  // setMetric() do nothing in this state.
  if (m_points.size() < 2) {
    m_column->addWidget(new WaitingForPoints(palette, this));
    return;
  }
  auto* top = new QHBoxLayout;
  auto* caption =
      new QLabel(QStringLiteral("Your last %1 tests, oldest first.").arg(m_points.size()), this);
  shell::ui::applyTextStyle(caption, palette, shell::ui::kMutedText);
  top->addWidget(caption);
  top->addStretch(1);
  m_metrics = new shell::ui::RadioGroup(
      palette, QStringLiteral("Chart metric"),
      {{kSpeed, QStringLiteral("Speed")}, {kAccuracy, QStringLiteral("Accuracy")}}, Qt::Horizontal,
      this, shell::ui::kSegment);
  // Set before the signal is connected, so choosing the starting value does not call setMetric();
  // the chart is first drawn by the showChart() call at the end.
  m_metrics->setValue(kSpeed);
  connect(m_metrics, &shell::ui::RadioGroup::valueChanged, this, [this](const QString& value) {
    setMetric(value == kAccuracy ? ChartMetric::Accuracy : ChartMetric::Speed);
  });
  top->addWidget(m_metrics);
  m_column->addLayout(top);
  showChart();
}

// Stores the metric before it sets the radio group. If that emits valueChanged, the nested call
// finds the metric already in place and returns, so the chart is built once per change.
void PerformanceChart::setMetric(ChartMetric metric) {
  if (metric == m_metric || !m_metrics) return;
  m_metric = metric;
  m_metrics->setValue(metric == ChartMetric::Accuracy ? kAccuracy : kSpeed);
  showChart();
}

void PerformanceChart::showChart() {
  const bool speed = m_metric == ChartMetric::Speed;
  charts::LineChartData data;
  data.seriesKey = speed ? kSpeed : kAccuracy;
  // Both start at the far end of their scale so that the points can only move them inwards:
  // accuracies of 97.5, 92 and 95 bring the lowest to 92. The loop tracks both, but only the one
  // for the metric shown sets the axis.
  double highest = 0;
  double lowest = 100;
  for (const ChartPoint& point : m_points) {
    data.labels.append(point.label);
    data.values.append(speed ? point.wpm : point.accuracy);
    highest = std::max<double>(highest, point.wpm);
    lowest = std::min(lowest, point.accuracy);
  }
  const ValueRange range = speed ? speedAxisRange(highest) : accuracyAxisRange(lowest);
  data.min = range.min;
  data.max = range.max;
  // Captures its own copy of the points, so the tooltip does not depend on this widget's list. The
  // index must be that of a point.
  data.tooltipTitle = [points = m_points](int index) { return formatTestDate(points[index].date); };

  auto* frame = new charts::ChartFrame(
      m_palette, m_motion, {speed ? kSpeedSeries : kAccuracySeries}, kChartHeight, this);
  frame->setAccessibleName(performanceSummary(m_points, m_metric));
  m_chart = new charts::LineChart(*frame, std::move(data));
  if (m_frame) {
    m_column->replaceWidget(m_frame, frame);
    delete m_frame;
  } else {
    m_column->addWidget(frame);
  }
  m_frame = frame;
}

}  // namespace keystrel::typing::ui
