/*
 * Checks the drawing side of the game as pure functions of area and time. Scene functions turn
 * shares of the area into rectangles and points, while the motion objects are told of an event
 * with its time and are then asked how things look at a later one. Tests therefore pass
 * milliseconds by hand and need no timer. Most motions take a reduced-motion flag, and its effect
 * is pinned beside the full version. The last test covers the spoken announcements.
 */
#include "games/catch_scene.h"

#include <gtest/gtest.h>

#include "games/catch_announcements.h"
#include "games/rabbit_pose.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {
namespace {

// Worked numbers below come from this size, for example 46 % of 640 = 294.4 for the hills.
const QSizeF kArea(1120, 640);

TEST(CatchScene, TheGardenStandsWhereItsSharesOfTheAreaPutIt) {
  // The right edge stands at 91 % of the width, 1019.2, and the side is 11 % of it, 123.2; the top
  // is 9 % of the height.
  EXPECT_EQ(sunRect(kArea), QRectF(1019.2 - 123.2, 57.6, 123.2, 123.2));
  EXPECT_EQ(hillsRect(kArea), QRectF(0, 640 - 294.4, 1120, 294.4));
  EXPECT_DOUBLE_EQ(grassRect(kArea).bottom(), 640 * 0.81);
  EXPECT_DOUBLE_EQ(grassRect(kArea).height(), 640 * 0.06);
  const FlowerPlace second = flowerPlace(kArea, 1);
  EXPECT_EQ(second.foot, QPointF(1120 * 0.15, 640 * 0.81));
  EXPECT_DOUBLE_EQ(second.width, 1120 * 0.022 * 0.8);
  EXPECT_TRUE(second.alternate);
  EXPECT_FALSE(flowerPlace(kArea, 4).alternate);
}

TEST(CatchScene, CloudsCrossRightToLeftAndStandStillUnderReducedMotion) {
  // The first cloud enters at 110 % of the width and is at −30 % at the end of 95 s.
  EXPECT_DOUBLE_EQ(cloudRect(kArea, 0, 0, false).left(), 1120 * 1.1);
  // Half of the 95 s crossing covers half of the 140 % path: 1.1 − 0.7 = 0.4.
  EXPECT_NEAR(cloudRect(kArea, 0, 47500, false).left(), 1120 * 0.4, 1e-9);
  EXPECT_DOUBLE_EQ(cloudRect(kArea, 0, 95000, false).left(), 1120 * 1.1);
  // The second has a 30 s head start into its 75 s crossing.
  EXPECT_NEAR(cloudRect(kArea, 1, 0, false).left(), 1120 * (1.1 - 1.4 * 0.4), 1e-9);
  // Under reduced motion each of these clouds has a fixed place, so the time passed in makes no
  // difference.
  EXPECT_DOUBLE_EQ(cloudRect(kArea, 0, 12345, true).left(), 1120 * 0.6);
  EXPECT_DOUBLE_EQ(cloudRect(kArea, 1, 12345, true).left(), 1120 * 0.2);
  const QRectF big = cloudRect(kArea, 0, 0, false);
  EXPECT_DOUBLE_EQ(big.width(), 1120 * 0.22);  // below 44 % of the height
  EXPECT_DOUBLE_EQ(big.height(), big.width() * 50 / 120);
  // In a low area the height sets the limit: 44 % of 300 is 132, less than 22 % of the width,
  // 246.4.
  EXPECT_DOUBLE_EQ(cloudRect(QSizeF(1120, 300), 0, 0, false).width(), 300 * 0.44);
}

TEST(CatchScene, FlowersSwayWithinFourDegreesOnTwoRhythms) {
  EXPECT_DOUBLE_EQ(flowerSway(0, 0), -4);
  EXPECT_DOUBLE_EQ(flowerSway(0, 1900), 4);
  // This flower takes 2300 ms from one side to the other and starts 1400 ms into its sway, so it
  // reaches the far side after 900 ms.
  EXPECT_NEAR(flowerSway(1, 2300 - 1400), 4, 1e-9);
  for (qint64 ms = 0; ms < 10000; ms += 137)
    EXPECT_LE(std::abs(flowerSway(3, ms)), 4.0);
}

TEST(CatchScene, TheTargetFallsFromTheSkyToTheGrassAndItsShadowGrows) {
  // The start is 15 % of the height plus a fixed 40, so 96 + 40 = 136; the end is a plain 66 %.
  EXPECT_EQ(targetCentre(kArea, 0.25, 0), QPointF(280, 640 * 0.15 + 40));
  EXPECT_EQ(targetCentre(kArea, 0.25, 1), QPointF(280, 640 * 0.66));
  const TargetShadow high = targetShadow(kArea, 0.5, 0, false);
  // The last argument picks the wider shadow, 18 % of the area's width instead of 10 %.
  const TargetShadow low = targetShadow(kArea, 0.5, 1, true);
  EXPECT_DOUBLE_EQ(high.scaleX, 0.35);
  EXPECT_DOUBLE_EQ(high.opacity, 0.12);
  EXPECT_DOUBLE_EQ(high.rect.width(), 112);
  EXPECT_DOUBLE_EQ(low.scaleX, 1);
  EXPECT_DOUBLE_EQ(low.opacity, 0.38);
  EXPECT_DOUBLE_EQ(low.rect.width(), 1120 * 0.18);
  EXPECT_DOUBLE_EQ(low.rect.center().y(), 480);
  EXPECT_DOUBLE_EQ(keyCapSide(kArea), 86.4);
  // The side is 13.5 % of the height, 86.4 for 640. At 300 that would be 40.5, so the lower limit
  // of 78 applies.
  EXPECT_DOUBLE_EQ(keyCapSide(QSizeF(1120, 300)), 78);
}

TEST(CatchScene, TheRabbitIsTheSmallestOfItsThreeLimits) {
  struct Case {
    QSizeF area;
    double side;
  };
  // The limits are a fixed 230, 28 % of the width and 46 % of the height. For 1120 × 640 the
  // shares give 313.6 and 294.4, so 230 wins; a width of 500 gives 140 and a height of 300 gives
  // 138.
  for (const Case& c :
       {Case{kArea, 230}, Case{QSizeF(500, 640), 140}, Case{QSizeF(1120, 300), 138}}) {
    const QRectF box = rabbitBox(c.area, 0.5);
    EXPECT_DOUBLE_EQ(box.width(), c.side) << c.area.width();
    EXPECT_DOUBLE_EQ(box.height(), c.side);
    EXPECT_DOUBLE_EQ(box.center().x(), c.area.width() / 2);
    EXPECT_DOUBLE_EQ(box.bottom(), c.area.height() * 0.92);
  }
}

TEST(CatchScene, TheRabbitRunsUnderEveryLaneAndLooksTowardsTheEdge) {
  struct Case {
    double lane;
    double across;
    double gaze;
  };
  // The rabbit is held between 0.16 and 0.84 across, and its eyes make up for the rest. The
  // numbers fit 0.6 × (lane − 0.5) + 2 × (lane − across): lane 1.0 gives 0.3 + 2 × 0.16 = 0.62.
  for (const Case& c : {Case{0.25, 0.25, -0.15}, Case{0.75, 0.75, 0.15}, Case{0.5, 0.5, 0},
                        Case{0.1, 0.16, -0.36}, Case{1.0, 0.84, 0.62}}) {
    EXPECT_DOUBLE_EQ(rabbitLane(c.lane), c.across) << c.lane;
    EXPECT_NEAR(rabbitGaze(c.lane), c.gaze, 1e-12) << c.lane;
  }
}

TEST(TargetMotion, ACaughtTargetShrinksDropsAndFadesThenIsGone) {
  TargetMotion motion;
  motion.appear(0, false);
  const TargetLook entering = motion.lookAt(0, 0);
  EXPECT_DOUBLE_EQ(entering.scale, 0.4);
  EXPECT_DOUBLE_EQ(entering.opacity, 0);
  EXPECT_DOUBLE_EQ(entering.offsetY, -12);
  // The second argument is a separate clock for the rocking, so it can be set apart from the time
  // since the target appeared.
  const TargetLook settled = motion.lookAt(2000, 1200);
  EXPECT_NEAR(settled.scale, 1, 1e-3);
  EXPECT_NEAR(settled.offsetY, 0, 1e-2);
  EXPECT_NEAR(settled.rotation, 3, 1e-9);  // rocking, half way through its 2.4 s
  motion.caught(2000, false);
  // A catch lasts 320 ms and its end is inclusive: still there at 2319, gone at 2320.
  EXPECT_FALSE(motion.isGoneAt(2319));
  const TargetLook gone = motion.lookAt(2320, 700);
  EXPECT_DOUBLE_EQ(gone.scale, 0.25);
  EXPECT_DOUBLE_EQ(gone.offsetY, 70);
  EXPECT_DOUBLE_EQ(gone.opacity, 0);
  EXPECT_TRUE(motion.isGoneAt(2320));
}

TEST(TargetMotion, AMissedTargetBouncesTipsSquashesAndStaysFaded) {
  TargetMotion motion;
  motion.appear(0, false);
  motion.missed(1000, false);
  // The bounce peaks half way through its 500 ms. A negative offset is upwards, as y grows
  // downwards.
  EXPECT_DOUBLE_EQ(motion.lookAt(1250, 0).offsetY, -14);
  EXPECT_DOUBLE_EQ(motion.lookAt(1250, 0).rotation, 9);
  EXPECT_DOUBLE_EQ(motion.lookAt(1250, 0).scaleY, 0.82);
  const TargetLook after = motion.lookAt(1500, 0);
  EXPECT_DOUBLE_EQ(after.rotation, 6);
  EXPECT_DOUBLE_EQ(after.opacity, 0.35);
  // Unlike a caught target, a missed one doesn't report itself gone; it rests tipped and faded.
  EXPECT_FALSE(motion.isGoneAt(5000));
}

TEST(TargetMotion, ReducedMotionOnlyFades) {
  TargetMotion motion;
  motion.appear(0, true);
  EXPECT_FALSE(motion.isRocking());
  EXPECT_DOUBLE_EQ(motion.lookAt(0, 0).scale, 1);
  EXPECT_DOUBLE_EQ(motion.lookAt(0, 0).opacity, 0);
  // The fade in is over by 200 ms, and the rocking clock at 900 no longer turns the target.
  EXPECT_DOUBLE_EQ(motion.lookAt(200, 900).opacity, 1);
  EXPECT_DOUBLE_EQ(motion.lookAt(200, 900).rotation, 0);
  motion.missed(300, true);
  EXPECT_DOUBLE_EQ(motion.lookAt(550, 0).opacity, 0.4);
  EXPECT_DOUBLE_EQ(motion.lookAt(550, 0).offsetY, 0);
  motion.caught(600, true);
  // The reduced catch is shorter, 180 ms instead of 320, and the scale holds at 1 during it.
  EXPECT_TRUE(motion.isGoneAt(780));
  EXPECT_DOUBLE_EQ(motion.lookAt(700, 0).scale, 1);
}

// Five seconds is long enough for each of these moods to settle. The motion must also report that
// it has stopped, and the tolerance leaves room for movement that only nears its end value.
TEST(RabbitPose, EachMoodComesToRestInItsPose) {
  for (const RabbitMood mood :
       {RabbitMood::Idle, RabbitMood::Curious, RabbitMood::Anticipate, RabbitMood::Catch,
        RabbitMood::Happy, RabbitMood::Miss, RabbitMood::Celebrate}) {
    RabbitPoseMotion motion;
    motion.setMood(mood, 0, false);
    const RabbitPose rest = motion.poseAt(5000);
    const RabbitPose expected = restingPose(mood);
    EXPECT_NEAR(rest.bodyY, expected.bodyY, 1e-3) << static_cast<int>(mood);
    EXPECT_NEAR(rest.earTurn, expected.earTurn, 1e-3) << static_cast<int>(mood);
    EXPECT_NEAR(rest.armTurn, expected.armTurn, 1e-3) << static_cast<int>(mood);
    EXPECT_NEAR(rest.shadowWidth, expected.shadowWidth, 1e-3) << static_cast<int>(mood);
    EXPECT_FALSE(motion.isMovingAt(5000)) << static_cast<int>(mood);
  }
}

// Each mood starts from where the last one left the body: Catch begins at Curious's 4, and Happy
// begins at the −46 of the jump. The peak comes 143 ms into the 260 ms catch, and the landing
// touches 0 after 168 ms, hops to −7 at 294 and is upright again at 420.
TEST(RabbitPose, ACatchJumpsAndTheLandingComesBackDown) {
  RabbitPoseMotion motion;
  motion.setMood(RabbitMood::Curious, 0, false);
  motion.setMood(RabbitMood::Catch, 1000, false);
  EXPECT_DOUBLE_EQ(motion.poseAt(1000).bodyY, 4);
  EXPECT_DOUBLE_EQ(motion.poseAt(1143).bodyY, -46);
  EXPECT_DOUBLE_EQ(motion.poseAt(1260).armTurn, 60);
  motion.setMood(RabbitMood::Happy, 1260, false);
  EXPECT_DOUBLE_EQ(motion.poseAt(1260).bodyY, -46);
  EXPECT_DOUBLE_EQ(motion.poseAt(1260 + 168).bodyY, 0);
  EXPECT_DOUBLE_EQ(motion.poseAt(1260 + 294).bodyY, -7);
  EXPECT_DOUBLE_EQ(motion.poseAt(1260 + 420).bodyHeight, 1);
}

TEST(RabbitPose, ReducedMotionOnlyScalesTheBody) {
  struct Case {
    RabbitMood mood;
    double scale;
  };
  for (const Case& c : {Case{RabbitMood::Idle, 1}, Case{RabbitMood::Anticipate, 0.99},
                        Case{RabbitMood::Miss, 0.99}, Case{RabbitMood::Catch, 1.04},
                        Case{RabbitMood::Celebrate, 1.04}, Case{RabbitMood::Happy, 1.02}}) {
    RabbitPoseMotion motion;
    motion.setMood(c.mood, 0, true);
    // Asked at the very moment of the change, because the reduced pose applies at once with no
    // movement towards it.
    const RabbitPose pose = motion.poseAt(0);
    EXPECT_DOUBLE_EQ(pose.bodyY, 0);
    EXPECT_DOUBLE_EQ(pose.bodyWidth, c.scale);
    EXPECT_DOUBLE_EQ(pose.bodyHeight, c.scale);
    EXPECT_DOUBLE_EQ(pose.earTurn, restingPose(c.mood).earTurn);
    EXPECT_DOUBLE_EQ(pose.shadowWidth, 1);
    EXPECT_FALSE(motion.isMovingAt(0));
  }
}

// The second argument drives both breath and blink while the first stays at 0. From 1000 the next
// blink is 2320 ms away, so it starts at 3320, and the eyes are nearly shut at 3460, half way to
// 3600.
TEST(RabbitMotion, BreathesWhenIdleBlinksEveryFewSecondsAndStopsBothUnderReducedMotion) {
  RabbitMotion rabbit;
  EXPECT_NEAR(rabbit.frameAt(0, 1600, false).breath, 1.022, 1e-12);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(0, 1000, false).blink, 1);
  EXPECT_NEAR(rabbit.frameAt(0, 3600 - 140, false).blink, 0.08, 1e-12);
  EXPECT_EQ(msUntilNextBlink(1000), 2320);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(0, 1600, true).breath, 1);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(0, 3600 - 140, true).blink, 1);
  rabbit.setMood(RabbitMood::Curious, 0, false);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(0, 1600, false).breath, 1);
}

TEST(RabbitMotion, RunsUnderTheLaneAndItsEyesFollowEvenUnderReducedMotion) {
  RabbitMotion rabbit;
  rabbit.follow(0.75, 0, true);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(200, 0, true).across, 0.75);
  EXPECT_NEAR(rabbit.frameAt(3000, 0, true).gaze, 0.15, 1e-3);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(3000, 0, true).lean, 0);
  // With no lane to follow, the eyes return to the middle but the body doesn't.
  rabbit.follow(std::nullopt, 3000, true);
  EXPECT_NEAR(rabbit.frameAt(6000, 0, true).gaze, 0, 1e-3);
  EXPECT_DOUBLE_EQ(rabbit.frameAt(6000, 0, true).across, 0.75);  // stays where it was
}

// The bound is inclusive, and Curious is the mood that gets replaced: Miss stays Miss even at 0.9.
// With the flag false, nothing changes however far down the target is.
TEST(RabbitMood, ACuriousRabbitAnticipatesOnceTheTargetIsSeventyPercentDown) {
  EXPECT_EQ(drawnMood(RabbitMood::Curious, true, 0.69), RabbitMood::Curious);
  EXPECT_EQ(drawnMood(RabbitMood::Curious, true, 0.7), RabbitMood::Anticipate);
  EXPECT_EQ(drawnMood(RabbitMood::Curious, false, 0.9), RabbitMood::Curious);
  EXPECT_EQ(drawnMood(RabbitMood::Miss, true, 0.9), RabbitMood::Miss);
}

// A single letter is announced as a catch and a word as typing, with the finger given for the
// word's first letter in upper case.
TEST(CatchAnnouncements, NameTheTargetAndTheFingerForItsFirstKey) {
  const keyboard::KeyboardLayout& us = keyboard::defaultLayout();
  EXPECT_EQ(catchTargetAnnouncement(QStringLiteral("f"), us),
            QStringLiteral("Catch f with your left index."));
  EXPECT_EQ(catchTargetAnnouncement(QStringLiteral("kite"), us),
            QStringLiteral("Type kite. First, K with your right middle."));
  EXPECT_EQ(catchCaughtAnnouncement(), QStringLiteral("Caught."));
  EXPECT_EQ(catchMissedAnnouncement(), QStringLiteral("Missed. Try the next one."));
}

}  // namespace
}  // namespace keystrel::games
