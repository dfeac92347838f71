/*
 * Drives a line chart in a real window and checks which point a mouse move picks, what the tooltip
 * then says and where it stands, and that leaving the chart clears both. The fixture sizes and
 * shows the frame before each test, so that point positions and hovering work on a window that is
 * already on screen.
 */
#include "charts/line_chart.h"

#include <QTest>

#include <gtest/gtest.h>

#include "charts/chart_frame.h"
#include "charts/chart_tooltip.h"
#include "shell/ui/controls/bubble.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace keystrel::charts {
namespace {

LineChartData threeTests() {
  LineChartData data;
  data.seriesKey = QStringLiteral("wpm");
  data.labels = {"1", "2", "3"};
  data.values = {40, 1250, 60};
  data.max = 1500;
  data.tooltipTitle = [](int index) { return QStringLiteral("Test %1").arg(index + 1); };
  return data;
}

struct LineChartFixture : ::testing::Test {
  // Members are built in this order and later ones take earlier ones as arguments, so the order
  // must stay.
  shell::ui::Palette palette;
  testing::ManualFrameClock frames;
  shell::ui::Motion motion{frames};
  ChartFrame frame{palette, motion, {{"wpm", "Speed (wpm)", shell::ColourRole::Chart3}}, 280};
  LineChart* chart = new LineChart(frame, threeTests());

  LineChartFixture() {
    frame.resize(600, 280);
    frame.show();
    // The fatal ASSERT macros cannot be used in a constructor, so a failed wait is reported and
    // the test still runs.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }
};

TEST_F(LineChartFixture, HoveringNearAPointShowsItsTooltip) {
  QTest::mouseMove(chart, chart->pointPosition(1).toPoint() + QPoint(3, 40));
  EXPECT_EQ(chart->hovered(), 1);
  ASSERT_TRUE(chart->tooltip()->isVisible());
  EXPECT_EQ(chart->tooltip()->title(), "Test 2");
  EXPECT_EQ(
      chart->tooltip()->rows(),
      (QList<TooltipRow>{{palette.color(shell::ColourRole::Chart3), "Speed (wpm)", "1,250"}}));
  // The card stands in the window's tooltip bubble, as every tooltip does, beside the point.
  EXPECT_NE(chart->window()->findChild<shell::ui::Bubble*>(), nullptr);
  EXPECT_FALSE(chart->isAncestorOf(chart->tooltip()));
  // The card is not a child of the chart, so its corner goes through global coordinates before the
  // two are compared.
  const QRect card(chart->mapFromGlobal(chart->tooltip()->mapToGlobal(QPoint())),
                   chart->tooltip()->size());
  EXPECT_TRUE(card.intersects(chart->rect()));
  EXPECT_GT(card.left(), chart->pointPosition(1).x());
}

TEST_F(LineChartFixture, PointsSpanThePlotAndLeavingHidesTheTooltip) {
  EXPECT_LT(chart->pointPosition(0).x(), chart->pointPosition(2).x());
  EXPECT_GT(chart->pointPosition(0).y(), chart->pointPosition(1).y());  // higher value, higher up
  chart->setHovered(2);
  ASSERT_TRUE(chart->tooltip()->isVisible());
  QEvent leave(QEvent::Leave);
  // sendEvent() delivers at once, so the effect can be checked on the next line.
  QCoreApplication::sendEvent(chart, &leave);
  EXPECT_EQ(chart->hovered(), -1);
  EXPECT_FALSE(chart->tooltip()->isVisible());
}

}  // namespace
}  // namespace keystrel::charts
