/*
 * Builds a column with a framed bar chart, its legend and a note under them. The loop over the
 * days adds one label and one value to each of three parallel lists, so a position means the same
 * day in all of them. The frame has to come first, because the chart and the legend are built on
 * it and the tooltip takes its names and colours from it.
 */
#include "progress/ui/activity_chart.h"

#include <QVBoxLayout>

#include "charts/bar_chart.h"
#include "charts/chart_frame.h"
#include "charts/chart_legend.h"
#include "charts/chart_tooltip.h"
#include "core/number_format.h"
#include "progress/games_tab_texts.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::progress::ui {
namespace {

constexpr int kChartHeight = 236;
constexpr double kSeparatorPx = 2;

}  // namespace

QWidget* activityChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                       const QList<ActivityDay>& days) {
  auto* widget = new QWidget;
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  auto* frame = new charts::ChartFrame(
      palette, motion,
      {{QStringLiteral("tests"), QStringLiteral("Typing tests"), shell::kChart1Role},
       {QStringLiteral("catch"), kCatchLetterName, shell::ColourRole::Chart4},
       {QStringLiteral("rocket"), kRocketTypingName, shell::ColourRole::Chart3}},
      kChartHeight, widget);
  charts::BarChartData data;
  QList<double> tests;
  QList<double> catchLetter;
  QList<double> rocketTyping;
  for (const ActivityDay& day : days) {
    data.labels.append(activityDayLabel(day.day));
    tests.append(day.tests);
    catchLetter.append(day.catchLetter);
    rocketTyping.append(day.rocketTyping);
  }
  // The order must match the three definitions given to the frame above, since these lists carry
  // no keys and are told apart by position alone.
  data.series = {tests, catchLetter, rocketTyping};
  const charts::SeriesDefinitions series = frame->series();
  const QList<QColor> colours{frame->colour(series.at(0).key), frame->colour(series.at(1).key),
                              frame->colour(series.at(2).key)};
  // The tooltip is asked for after this function has returned, so the lambda holds copies, not
  // references. A day with 3 tests, 1 catchLetter and 0 rocketTyping gives three rows reading 3, 1
  // and 0: a zero still gets its row.
  data.tooltipRows = [days, series, colours](int index) {
    const ActivityDay& day = days.at(index);
    const QList<int> counts{day.tests, day.catchLetter, day.rocketTyping};
    QList<charts::TooltipRow> rows;
    for (qsizetype i = 0; i < series.size(); ++i)
      rows.append({colours.at(i), series.at(i).label, QString::number(counts.at(i))});
    return rows;
  };
  charts::BarChartStyle style;
  style.separator = kSeparatorPx;
  new charts::BarChart(*frame, std::move(data), style);
  column->addWidget(frame);
  column->addWidget(new charts::ChartLegend(*frame, widget));
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Lessons are not counted here: only the first time you finished each one "
                     "is stored."),
      palette, shell::ui::kHintText, widget));
  return widget;
}

}  // namespace keystrel::progress::ui
