/*
 * Checks bar, scatter and ring charts as widgets: where bars and dots are laid out, which one the
 * pointer picks and what the tooltip then shows. A test makes a frame, puts a chart in it and
 * calls show() before asking for positions, since these depend on the size. The last test only
 * renders, straight to a pixmap and without a window.
 */
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include "charts/bar_chart.h"
#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "charts/ring_chart.h"
#include "charts/scatter_chart.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace keystrel::charts {
namespace {

using shell::ColourRole;

struct PlotFixture : ::testing::Test {
  shell::ui::Palette palette;
  testing::ManualFrameClock frames;
  shell::ui::Motion motion{frames};

  // Returns void because ASSERT_TRUE needs that; a failed wait ends this helper, while the calling
  // test carries on.
  static void show(ChartFrame& frame) {
    frame.resize(480, frame.height());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }
};

TEST_F(PlotFixture, StackedColumnsPileUpAndHoverByCategory) {
  ChartFrame frame(palette, motion,
                   {{"tests", "Typing tests", ColourRole::Primary},
                    {"catch", "Catch the Letter", ColourRole::Chart4}},
                   236);
  BarChartData data;
  data.labels = {"1 Dec", "2 Dec", "3 Dec"};
  data.series = {{2, 0, 1}, {1, 0, 3}};
  data.tooltipRows = [](int day) {
    return QList<TooltipRow>{{std::nullopt, "Day", QString::number(day)}};
  };
  auto* chart = new BarChart(frame, data, {.separator = 2});
  show(frame);
  const QRectF lower = chart->barRect(2, 0);
  const QRectF upper = chart->barRect(2, 1);
  // The bars share an edge even with a separator of 2, so the rectangles reported here leave no
  // gap for it.
  EXPECT_DOUBLE_EQ(lower.top(), upper.bottom());
  EXPECT_NEAR(upper.height(), 3 * lower.height(), 1e-6);
  EXPECT_TRUE(chart->barRect(1, 0).isEmpty());
  QTest::mouseMove(chart, upper.center().toPoint());
  ASSERT_EQ(chart->hovered(), 2);
  EXPECT_EQ(chart->tooltip()->title(), "3 Dec");
  // The title comes from the label, but the row prints the index given to tooltipRows, which
  // counts from 0, so the third day shows 2.
  EXPECT_EQ(chart->tooltip()->rows().front().value, "2");
}

TEST_F(PlotFixture, HorizontalBarsGrowRightFromTheLabels) {
  ChartFrame frame(palette, motion, {{"wrong", "Wrong attempts", ColourRole::Primary}},
                   34 * 2 + 36);
  BarChartData data;
  data.labels = {"Left index", "Right pinky"};
  data.series = {{4, 8}};
  auto* chart = new BarChart(
      frame, data, {.direction = BarDirection::Rows, .valueAxisSize = 20, .labelSize = 92});
  show(frame);
  const QRectF first = chart->barRect(0, 0);
  const QRectF second = chart->barRect(1, 0);
  EXPECT_NEAR(first.left(), second.left(), 1e-6);
  // The values 4 and 8 share one axis, so the second bar is twice as long.
  EXPECT_NEAR(second.width(), 2 * first.width(), 1e-6);
  EXPECT_LT(first.top(), second.top());
  EXPECT_EQ(chart->categoryAt(second.center()), 1);
}

TEST_F(PlotFixture, ScatterFindsTheNearestDotWithinReach) {
  ChartFrame frame(palette, motion, {{"tests", "Tests", ColourRole::Primary}}, 240);
  ScatterData data;
  data.seriesKey = "tests";
  data.points = {{40, 90}, {42, 91}, {80, 99}};
  data.xMax = 100;
  data.yMin = 86;
  data.yMax = 100;
  data.tooltipTitle = [](int index) { return QStringLiteral("Test %1").arg(index + 1); };
  auto* chart = new ScatterChart(frame, data);
  show(frame);
  EXPECT_EQ(chart->pointAt(chart->pointPosition(1) + QPointF(1, 0)), 1);
  // A shift of 40 px both ways is about 57 px from the dot, which is out of reach, and -1 means no
  // dot.
  EXPECT_EQ(chart->pointAt(chart->pointPosition(2) + QPointF(40, 40)), -1);
  QTest::mouseMove(chart, chart->pointPosition(2).toPoint());
  EXPECT_EQ(chart->tooltip()->title(), "Test 3");
}

TEST_F(PlotFixture, EveryChartPaintsEmptyAndFull) {
  ChartFrame frame(palette, motion,
                   {{"a", "A", ColourRole::Primary}, {"b", "B", ColourRole::Chart2}}, 176);
  QPixmap canvas(480, 176);
  new RingChart(frame, {{30, 10}, "75%", "correct"});
  frame.render(&canvas);
  new RingChart(frame, {{0, 0}, "100%", "correct"});
  frame.render(&canvas);
  new BarChart(frame, {});
  frame.render(&canvas);
  new ScatterChart(frame, {});
  frame.render(&canvas);
  // Nothing is compared: the test passes once a ring of zeros and charts without data have painted
  // without a crash.
  SUCCEED();
}

}  // namespace
}  // namespace keystrel::charts
