/*
 * Builds a frame with one horizontal bar for each item, in the order given, and returns it for the
 * caller to place. Labels, values and both colour lists are filled in one loop, so an index means
 * the same item in all of them and in the tooltip.
 */
#include "progress/ui/bar_rows_chart.h"

#include "charts/bar_chart.h"
#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "core/number_format.h"
#include "progress/percent_text.h"

namespace keystrel::progress::ui {
namespace {

constexpr int kRowPx = 34;
constexpr int kExtraPx = 36;
constexpr double kBarGapPx = 6;
constexpr double kLabelPx = 12;
constexpr int kValueAxisPx = 24;

}  // namespace

charts::ChartFrame* barRowsChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                 const QList<BarRowItem>& items, int labelWidth) {
  const int rows = static_cast<int>(items.size());
  // The height grows with the list: 5 items give 34 * 5 + 36 = 206 pixels, and an empty list
  // leaves just the 36.
  auto* frame = new charts::ChartFrame(
      palette, motion, {{QStringLiteral("wrong"), QStringLiteral("Wrong attempts")}},
      kRowPx * rows + kExtraPx);
  charts::BarChartData data;
  QList<double> wrong;
  for (const BarRowItem& item : items) {
    data.labels.append(item.label);
    wrong.append(item.wrong);
    data.categoryColours.append(item.colour);
    // The fallback colour is read from the frame, so the frame must exist before this loop.
    data.labelColours.append(item.colouredLabel ? item.colour : frame->axisColour());
  }
  data.series = {wrong};
  // The items are copied because the caller's list may be gone by the time a tooltip is shown.
  data.tooltipRows = [items](int index) {
    const BarRowItem& item = items.at(index);
    return QList<charts::TooltipRow>{
        {std::nullopt, QStringLiteral("Wrong"), core::formatGroupedNumber(item.wrong)},
        {std::nullopt, QStringLiteral("Attempts"), core::formatGroupedNumber(item.attempts)},
        {std::nullopt, QStringLiteral("Accuracy"), oneDecimalPercent(item.accuracy)},
        {std::nullopt, QStringLiteral("Finger"), item.finger},
    };
  };
  charts::BarChartStyle style;
  style.direction = charts::BarDirection::Rows;
  // The gap is a share of the row height, here 6 / 34 or about 0.18.
  style.gapRatio = kBarGapPx / kRowPx;
  style.valueAxisSize = kValueAxisPx;
  style.labelSize = labelWidth;
  style.labelPx = kLabelPx;
  new charts::BarChart(*frame, std::move(data), style);
  return frame;
}

}  // namespace keystrel::progress::ui
