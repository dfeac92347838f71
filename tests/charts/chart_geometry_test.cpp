/*
 * Checks the arithmetic behind the charts with small inputs whose answers can be worked out by
 * hand, from scales and ticks to curves, stacks, ring slices and tooltip text. Each test stands
 * alone and opens no window, so a failure points at one helper. Pixel y grows downwards, while
 * ring angles follow Qt: zero at three o'clock, positive anticlockwise.
 */
#include <gtest/gtest.h>

#include "charts/band_scale.h"
#include "charts/chart_tooltip.h"
#include "charts/label_skipping.h"
#include "charts/linear_scale.h"
#include "charts/monotone_curve.h"
#include "charts/ring_slices.h"
#include "charts/shapes.h"
#include "charts/stacks.h"
#include "charts/ticks.h"

namespace keystrel::charts {
namespace {

TEST(LinearScale, MapsBothWaysAndCopesWithAFlatDomain) {
  const LinearScale y{0, 110, 272, 8};  // values upwards, pixels downwards
  EXPECT_DOUBLE_EQ(y.map(0), 272);
  EXPECT_DOUBLE_EQ(y.map(55), 140);
  EXPECT_DOUBLE_EQ(y.invert(8), 110);
  // A domain of no width would mean dividing by zero, so its value lands in the middle of the
  // range.
  EXPECT_DOUBLE_EQ((LinearScale{5, 5, 0, 100}.map(5)), 50);
}

TEST(Ticks, RoundStepsInsideTheRange) {
  struct Case {
    double min, max;
    int count;
    bool whole;
    QList<double> expected;
  };
  // The count is a target, not a limit: 88 to 100 asks for 5 and gets 7 ticks at a step of 2.
  // Asking for whole steps leaves 0 to 1 with two ticks. Equal ends give one tick and reversed
  // ends give none.
  const Case cases[] = {
      {0, 110, 5, false, {0, 20, 40, 60, 80, 100}},
      {88, 100, 5, false, {88, 90, 92, 94, 96, 98, 100}},
      {0, 20, 5, false, {0, 5, 10, 15, 20}},
      {0, 1, 5, false, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {0, 1, 5, true, {0, 1}},
      {0, 3, 5, true, {0, 1, 2, 3}},
      {4, 4, 5, false, {4}},
      {5, 1, 5, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(niceTicks(c.min, c.max, c.count, c.whole), c.expected) << c.min << ".." << c.max;
  }
}

TEST(LabelSkipping, DropsLabelsThatWouldCrowd) {
  QList<AxisLabel> labels;
  for (int i = 0; i < 6; ++i)
    labels.append({i * 12.0, 8});  // 4 px apart
  // Taking every second label leaves 24 - 8 = 16 px between neighbours, which just meets the gap
  // asked for.
  EXPECT_EQ(visibleLabels(labels, 16), (QList<int>{0, 2, 4}));
  EXPECT_EQ(visibleLabels(labels, 4), (QList<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(visibleLabels({}, 16), QList<int>{});
}

TEST(MonotoneCurve, PassesThroughThePointsWithoutOvershooting) {
  const QList<QPointF> points{{0, 10}, {10, 40}, {20, 42}, {30, 5}, {40, 5}, {50, 30}};
  const QList<CubicSegment> segments = monotoneCurve(points);
  ASSERT_EQ(segments.size(), points.size() - 1);
  for (qsizetype i = 0; i < segments.size(); ++i) {
    const CubicSegment& s = segments[i];
    EXPECT_EQ(s.start, points[i]);
    EXPECT_EQ(s.end, points[i + 1]);
    const double low = std::min(s.start.y(), s.end.y());
    const double high = std::max(s.start.y(), s.end.y());
    // A cubic segment stays within the hull of its four points, so controls between the two end
    // heights are enough to rule out overshoot.
    for (const QPointF& control : {s.control1, s.control2}) {
      EXPECT_GE(control.y(), low - 1e-9) << "segment " << i;
      EXPECT_LE(control.y(), high + 1e-9) << "segment " << i;
    }
  }
  // The peak at x 20 and the flat run from 30 to 40 stay level.
  EXPECT_DOUBLE_EQ(segments[1].control2.y(), 42);
  EXPECT_DOUBLE_EQ(segments[3].control1.y(), 5);
  EXPECT_DOUBLE_EQ(segments[3].control2.y(), 5);
}

TEST(MonotoneCurve, TwoPointsMakeAStraightLineAndOneMakesNone) {
  const QList<CubicSegment> line = monotoneCurve({{0, 0}, {30, 60}});
  ASSERT_EQ(line.size(), 1);
  EXPECT_EQ(line[0], (CubicSegment{{0, 0}, {10, 20}, {20, 40}, {30, 60}}));
  EXPECT_TRUE(monotoneCurve({{5, 5}}).isEmpty());
}

TEST(BandScale, BarsSitInTheMiddleOfTheirBands) {
  const BandScale days{14, 0, 700, 0.22};
  EXPECT_DOUBLE_EQ(days.bandWidth(), 50);
  EXPECT_DOUBLE_EQ(days.barWidth(), 39);
  // A bar takes 50 * (1 - 0.22) = 39 px of its band, leaving 5.5 on each side, so bar 1 starts at
  // 50 + 5.5.
  EXPECT_DOUBLE_EQ(days.barStart(1), 55.5);
  EXPECT_DOUBLE_EQ(days.centre(13), 675);
  EXPECT_EQ(days.indexAt(99.9), 1);
  EXPECT_EQ(days.indexAt(700), -1);
  EXPECT_EQ((BandScale{0, 0, 100, 0.2}.indexAt(10)), -1);
}

TEST(Stacks, SeriesPileUpFromTheFirst) {
  // Each inner list is one series across the categories. In the first category 2 and 1 reach 3 and
  // the -4 adds nothing; the second series has no third value, which counts as 0. The tallest pile
  // is 0 + 3 + 1 = 4.
  const auto stacks = stackSegments({{2, 0, 1}, {1, 3}, {-4, 1, 2}});
  ASSERT_EQ(stacks.size(), 3);
  EXPECT_EQ(stacks[0], (QList<StackSegment>{{0, 2}, {2, 3}, {3, 3}}));
  EXPECT_EQ(stacks[1], (QList<StackSegment>{{0, 0}, {0, 3}, {3, 4}}));
  EXPECT_EQ(stacks[2], (QList<StackSegment>{{0, 1}, {1, 1}, {1, 3}}));
  EXPECT_DOUBLE_EQ(stackTop(stacks), 4);
}

TEST(RingSlices, ClockwiseFromTheTopSkippingEmptyParts) {
  // Three parts of four sweep 270 degrees clockwise, so the next slice starts at 90 - 270 = -180.
  // It keeps its index 2 although the empty part before it is left out.
  EXPECT_EQ(ringSlices({3, 0, 1}), (QList<RingSlice>{{0, 90, -270}, {2, -180, -90}}));
  EXPECT_EQ(ringSlices({0, 5}), (QList<RingSlice>{{1, 90, -360}}));
  EXPECT_TRUE(ringSlices({0, 0}).isEmpty());
}

TEST(Shapes, BarsRoundOnlyTheirOuterEnd) {
  const QRectF column(0, 0, 20, 100);
  const QPainterPath top = barPath(column, 4, RoundedEnd::Top);
  EXPECT_FALSE(top.contains(QPointF(0.3, 0.3)));  // a rounded top corner
  EXPECT_TRUE(top.contains(QPointF(0.3, 99.7)));  // a square bottom corner
  const QPainterPath right = barPath(QRectF(0, 0, 100, 20), 4, RoundedEnd::Right);
  EXPECT_FALSE(right.contains(QPointF(99.7, 0.3)));
  EXPECT_TRUE(right.contains(QPointF(0.3, 0.3)));
  // A bar thinner than its radius is rounded to a half circle, never beyond.
  EXPECT_EQ(barPath(QRectF(0, 0, 6, 2), 4, RoundedEnd::Right).boundingRect(), QRectF(0, 0, 6, 2));
}

TEST(Shapes, ARingSliceLeavesItsHoleAndTheRestOfTheRing) {
  const QRectF box(0, 0, 200, 200);
  const QPainterPath quarter = ringSlicePath(box, 0.66, {0, 90, -90});  // top to three o'clock
  // The three points off the centre all lie about 85 px from it, between the hole's 66 and the
  // rim's 100, so only the angle tells them apart.
  EXPECT_TRUE(quarter.contains(QPointF(160, 40)));                      // in the ring, upper right
  EXPECT_FALSE(quarter.contains(QPointF(100, 100)));                    // the hole
  EXPECT_FALSE(quarter.contains(QPointF(40, 40)));                      // upper left: another part
  EXPECT_FALSE(quarter.contains(QPointF(160, 160)));                    // lower right: another part
}

TEST(ChartTooltip, NumbersInTheBritishWayAndTextAsItIs) {
  EXPECT_EQ(tooltipValue(1234), "1,234");
  EXPECT_EQ(tooltipValue(97.5), "97.5");
  EXPECT_EQ(tooltipValue(QStringLiteral("1234")), "1234");
  EXPECT_EQ(tooltipValue(QStringLiteral("Unknown")), "Unknown");
}

}  // namespace
}  // namespace keystrel::charts
