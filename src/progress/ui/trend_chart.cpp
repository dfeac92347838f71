/*
 * Turns a list of tests into a line chart of one measure, speed or accuracy. The metric picks the
 * series, the axis range and the tick text, while the tooltip gives both measures for the test
 * under the pointer. The caller gets the frame back, with the chart already built on it.
 */
#include "progress/ui/trend_chart.h"

#include <algorithm>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/line_chart.h"
#include "progress/overview_texts.h"
#include "progress/percent_text.h"
#include "typing/formatters.h"

namespace keystrel::progress::ui {
namespace {

constexpr int kChartHeight = 190;

}  // namespace

charts::ChartFrame* trendChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                               const QList<typing::ChartPoint>& points,
                               typing::ui::ChartMetric metric) {
  const bool speed = metric == typing::ui::ChartMetric::Speed;
  const QString key = speed ? QStringLiteral("wpm") : QStringLiteral("accuracy");
  auto* frame = new charts::ChartFrame(
      palette, motion,
      {{key, speed ? QStringLiteral("Speed") : QStringLiteral("Accuracy"), shell::kChart1Role}},
      kChartHeight);
  charts::LineChartData data;
  data.seriesKey = key;
  // The starting values suit the search: 0 is the floor for speed and 100 the top of the
  // percentage scale, so accuracies of 97, 92 and 95 leave lowest at 92. With no points, 0 and 100
  // themselves go to the range functions.
  double highest = 0;
  double lowest = 100;
  for (const typing::ChartPoint& point : points) {
    data.labels.append(point.label);
    data.values.append(speed ? point.wpm : point.accuracy);
    highest = std::max<double>(highest, point.wpm);
    lowest = std::min(lowest, point.accuracy);
  }
  const typing::ValueRange range =
      speed ? typing::speedAxisRange(highest) : typing::accuracyAxisRange(lowest);
  data.min = range.min;
  data.max = range.max;
  if (!speed)
    data.tickText = [](double value) { return QString::number(value) + QLatin1Char('%'); };
  // Both tooltip functions hold their own copy of the list, because they are called after this
  // function has returned and the caller's list may be gone. The index fits points because the
  // loop adds one label and one value per point, in order.
  data.tooltipTitle = [points](int index) {
    const typing::ChartPoint& point = points.at(index);
    return QStringLiteral("Test %1, %2").arg(point.label, typing::formatTestDate(point.date));
  };
  data.tooltipRows = [points](int index) {
    const typing::ChartPoint& point = points.at(index);
    return QList<charts::TooltipRow>{
        {std::nullopt, QStringLiteral("Speed"), QStringLiteral("%1 wpm").arg(point.wpm)},
        {std::nullopt, QStringLiteral("Accuracy"), oneDecimalPercent(point.accuracy)},
    };
  };
  charts::LineChartStyle style;
  style.margins = {4, 8, 12, 0};
  style.area = false;
  style.labelOffset = 8;
  style.dotRadius = 3;
  style.dotsUpTo = kTrendDotLimit;
  style.hoverDotRadius = 5;
  style.hoverRim = 2;
  new charts::LineChart(*frame, std::move(data), style);
  return frame;
}

}  // namespace keystrel::progress::ui
