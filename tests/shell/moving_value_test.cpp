/*
 * Checks a number that moves over time by spring, keyframes or tween. Each start call is given the
 * time it begins, and value, speed and movement are asked for at chosen times, so nothing here
 * waits on a clock.
 */
#include "shell/moving_value.h"

#include <gtest/gtest.h>

namespace keystrel::shell {
namespace {

TEST(MovingValue, ASpringThatInterruptsAnotherKeepsItsPlaceAndSpeed) {
  MovingValue value(0);
  value.springTo(100, {140, 20, 0.9}, 0);
  const double placeAt = value.valueAt(120);
  const double speedAt = value.velocityAt(120);
  value.springTo(-50, {140, 20, 0.9}, 120);
  EXPECT_DOUBLE_EQ(value.valueAt(120), placeAt);
  EXPECT_NEAR(value.velocityAt(120), speedAt, 1e-9);
  EXPECT_TRUE(value.isMovingAt(500));
  EXPECT_NEAR(value.valueAt(5000), -50, 1e-3);
  EXPECT_FALSE(value.isMovingAt(5000));
}

TEST(MovingValue, KeyframesJumpToTheFirstAndPassEachAtItsShareOfTheTime) {
  MovingValue value(10);
  value.keyframes({4, -46, -46}, 260, 1000, {0, 0.55, 1});
  EXPECT_DOUBLE_EQ(value.valueAt(1000), 4);
  // 0.55 of 260 is 143, when the second frame is reached. The third is equal to it, so the value
  // then holds at -46.
  EXPECT_DOUBLE_EQ(value.valueAt(1000 + 143), -46);
  EXPECT_DOUBLE_EQ(value.valueAt(1000 + 200), -46);
  EXPECT_TRUE(value.isMovingAt(1259));
  EXPECT_FALSE(value.isMovingAt(1260));
  // Evenly spread steps when no times are given.
  value.keyframes({0, 70, 40, 70, 0}, 900, 0);
  // Five frames leave four gaps of 900 / 4 = 225, putting the third frame at 450.
  EXPECT_DOUBLE_EQ(value.valueAt(225), 70);
  EXPECT_DOUBLE_EQ(value.valueAt(450), 40);
  EXPECT_DOUBLE_EQ(value.target(), 0);
}

TEST(MovingValue, ATweenStartsWhereTheValueIsAndEndsOnTime) {
  MovingValue value(1);
  value.tweenTo(0, 180, kEaseOut, 50);
  EXPECT_DOUBLE_EQ(value.valueAt(50), 1);
  EXPECT_GT(value.valueAt(140), 0);
  EXPECT_LT(value.valueAt(140), 0.5);  // easing out: more than half the way by half the time
  EXPECT_DOUBLE_EQ(value.valueAt(230), 0);
  EXPECT_FALSE(value.isMovingAt(230));
}

}  // namespace
}  // namespace keystrel::shell
