/*
 * Turns a list of tests into a scatter chart inside a frame. One pass copies the points and finds
 * the extremes that set the axes; the tooltips later read the original points by index, so both
 * lists must keep the same order.
 */
#include "progress/ui/speed_accuracy_chart.h"

#include <algorithm>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/scatter_chart.h"
#include "progress/percent_text.h"
#include "typing/chart_points.h"
#include "typing/formatters.h"

namespace keystrel::progress::ui {
namespace {

constexpr int kChartHeight = 240;
// Names the series in the frame and in the data; the two must match for the dots to belong to it.
const QString kSeries = QStringLiteral("tests");

}  // namespace

charts::ChartFrame* speedAccuracyChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                       const QList<ScatterPoint>& points) {
  auto* frame = new charts::ChartFrame(
      palette, motion, {{kSeries, QStringLiteral("Tests"), shell::kChart1Role}}, kChartHeight);
  charts::ScatterData data;
  data.seriesKey = kSeries;
  // The starting values also serve an empty list, whose axes come from speed 0 and accuracy 100.
  // Tests of 42 wpm at 96.5% and 55 wpm at 91% give 55 and 91.
  double highest = 0;
  double lowest = 100;
  for (const ScatterPoint& point : points) {
    data.points.append({point.wpm, point.accuracy});
    highest = std::max(highest, point.wpm);
    lowest = std::min(lowest, point.accuracy);
  }
  const typing::ValueRange speed = typing::speedAxisRange(highest);
  const typing::ValueRange accuracy = typing::accuracyAxisRange(lowest);
  data.xMin = speed.min;
  data.xMax = speed.max;
  data.yMin = accuracy.min;
  data.yMax = accuracy.max;
  data.yTickText = [](double value) { return QString::number(value) + QLatin1Char('%'); };
  data.xTitle = QStringLiteral("Speed (wpm)");
  // Both tooltip functions hold their own copy of the list, as they run after this function has
  // returned and the caller's list may be gone.
  data.tooltipTitle = [points](int index) { return typing::formatTestDate(points.at(index).date); };
  data.tooltipRows = [points](int index) {
    const ScatterPoint& point = points.at(index);
    return QList<charts::TooltipRow>{
        {std::nullopt, QStringLiteral("Speed"), QStringLiteral("%1 wpm").arg(point.wpm)},
        {std::nullopt, QStringLiteral("Accuracy"), oneDecimalPercent(point.accuracy)},
    };
  };
  // The chart attaches to the frame it is given, so the caller receives only the frame. The data
  // is moved away here and must be complete by now.
  new charts::ScatterChart(*frame, std::move(data));
  return frame;
}

}  // namespace keystrel::progress::ui
