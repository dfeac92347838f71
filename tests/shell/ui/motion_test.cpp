/*
 * Checks tweens and springs against a frame clock that is advanced by hand, so the time that has
 * passed is known to the millisecond. Starting one asks the clock for frames through the shared
 * Motion, each tick moves whatever is running, and the request ends when everything is at rest.
 * Reduced motion cuts this path short and puts the target value in place at once.
 */
#include "shell/ui/motion.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "shell/cubic_bezier.h"
#include "shell/ui/spring.h"
#include "shell/ui/tween.h"
#include "support/manual_frame_clock.h"

namespace keystrel::shell::ui {
namespace {

class MotionFixture : public ::testing::Test {
 protected:
  // Must stay above motion, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  testing::ManualFrameClock clock;
  Motion motion{clock};
};

struct TweenCase {
  const char* name;
  double durationMs;
  CubicBezier easing;
  double from;
  double to;
};

TEST_F(MotionFixture, ATweenReachesItsTargetExactlyAtItsDuration) {
  const TweenCase cases[] = {
      {"ease out, rising", 150, kEaseOut, 0, 1},
      {"ease in and out, falling", 250, kEaseInOut, 40, -8},
      {"ease, an odd length", 201, kEase, 1, 0},
  };
  for (const TweenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tween tween(motion, c.durationMs, c.easing);
    tween.jumpTo(c.from);
    tween.animateTo(c.to);
    ASSERT_TRUE(clock.frameRequested());

    // One millisecond short of the end: the 150 ms case ticks 149 and must still be moving, then
    // the last 1 brings it to rest.
    clock.tick(static_cast<qint64>(c.durationMs) - 1);
    EXPECT_TRUE(tween.isRunning());
    EXPECT_NE(tween.value(), c.to);

    clock.tick(1);
    EXPECT_FALSE(tween.isRunning());
    EXPECT_EQ(tween.value(), c.to);
    EXPECT_FALSE(clock.frameRequested());  // nothing runs, so no more frames
  }
}

// A frame runs every tween's handlers; one of them may delete or start another tween.
TEST_F(MotionFixture, AHandlerMayDeleteOrStartTweensDuringAFrame) {
  auto first = std::make_unique<Tween>(motion, 100, kEaseOut);
  auto second = std::make_unique<Tween>(motion, 100, kEaseOut);
  auto third = std::make_unique<Tween>(motion, 100, kEaseOut);
  std::unique_ptr<Tween> started;
  // The second deletes the one advanced before it and the one due after it, and starts another.
  QObject::connect(second.get(), &Tween::valueChanged, [&] {
    // The handler runs again on later frames, and this keeps it from replacing the tween it has
    // already started.
    if (started) return;
    first.reset();
    third.reset();
    started = std::make_unique<Tween>(motion, 100, kEaseOut);
    started->animateTo(1);
  });
  for (Tween* tween : {first.get(), second.get(), third.get()})
    tween->animateTo(1);

  clock.tick(10);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(third, nullptr);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started->value(), 0.0);  // started during the frame: moves from the next one

  // The second tween reaches 10 + 90 = 100 ms here, but the one started during the first frame has
  // had 90 and needs the last 10.
  clock.tick(90);
  EXPECT_EQ(second->value(), 1.0);
  EXPECT_GT(started->value(), 0.0);
  clock.tick(10);
  EXPECT_EQ(started->value(), 1.0);
  EXPECT_FALSE(clock.frameRequested());
}

TEST_F(MotionFixture, ReducedMotionBringsRunningTweensToRestAtOnce) {
  Tween tween(motion, 200, kEase);
  tween.animateTo(5);
  clock.tick(50);
  motion.setReducedMotion(true);
  EXPECT_EQ(tween.value(), 5.0);
  EXPECT_FALSE(clock.frameRequested());

  tween.animateTo(2);
  EXPECT_EQ(tween.value(), 2.0);
}

struct SpringCase {
  const char* name;
  SpringShape shape;
  double from;
  double to;
  bool overshoots;
};

// Runs a spring frame by frame until it rests, noting how far past the target it went.
double furthestPast(testing::ManualFrameClock& clock, Spring& spring, double to, double from) {
  double furthest = 0;
  // The bound ends the loop for a spring that never rests; the caller then finds it still running.
  for (int frame = 0; frame < 600 && spring.isRunning(); ++frame) {
    clock.tick(Motion::kFrameMs);
    // The sign makes "past" positive in both directions: going from 14 to 0, a value of -0.5
    // counts as 0.5 past.
    furthest = std::max(furthest, (spring.value() - to) * (to > from ? 1 : -1));
  }
  return furthest;
}

TEST_F(MotionFixture, ASpringSettlesExactlyOnItsTargetAndStopsAskingForFrames) {
  // A spring overshoots when its second number is below 2√(first × third). For {380, 28, 1} that
  // limit is about 39, so it does; for {100, 20, 1} it is exactly 20, so it does not.
  const SpringCase cases[] = {
      {"a bouncy pop", {500, 18, 1}, 1.35, 1, true},
      {"a panel's entry", {380, 28, 1}, 14, 0, true},
      {"heavy and slow", {140, 20, 0.9}, 0, 0.84, true},
      {"critically damped", {100, 20, 1}, 0, 1, false},
      {"overdamped", {100, 60, 1}, 1, 0, false},
  };
  for (const SpringCase& c : cases) {
    SCOPED_TRACE(c.name);
    Spring spring(motion, c.shape);
    spring.jumpTo(c.from);
    spring.animateTo(c.to);
    ASSERT_TRUE(clock.frameRequested());
    const double past = furthestPast(clock, spring, c.to, c.from);
    // The margin keeps rounding from counting as overshoot, yet it must stay small: the heavy
    // spring passes its target by just under 0.002.
    EXPECT_EQ(past > 0.001, c.overshoots) << past;
    EXPECT_FALSE(spring.isRunning());
    EXPECT_EQ(spring.value(), c.to);
    EXPECT_FALSE(clock.frameRequested());
  }
}

// Solved rather than stepped: long or short frames put it in the same place.
TEST_F(MotionFixture, ASpringIsWhereTimeSaysWhateverTheFrames) {
  Spring coarse(motion, {380, 28, 1});
  Spring fine(motion, {380, 28, 1});
  coarse.animateTo(10);
  clock.tick(90);
  const double oneFrame = coarse.value();
  // Stops the first spring, so the 18 ticks of 5 ms, again 90 in all, move the second one alone.
  coarse.jumpTo(0);
  fine.animateTo(10);
  for (int i = 0; i < 18; ++i)
    clock.tick(5);
  EXPECT_DOUBLE_EQ(fine.value(), oneFrame);
  EXPECT_GT(oneFrame, 0.0);
}

TEST_F(MotionFixture, ASpringTurnedBackMidWayKeepsItsSpeedAtFirst) {
  Spring spring(motion, {170, 26, 1});
  spring.animateTo(10);
  clock.tick(48);
  const double turnedAt = spring.value();
  // The new target must keep the present speed. A spring restarted from rest would turn back at
  // once and be below turnedAt after the next tick.
  spring.animateTo(0);
  clock.tick(16);
  EXPECT_GT(spring.value(), turnedAt);  // still carried towards 10
  furthestPast(clock, spring, 0, 10);
  EXPECT_EQ(spring.value(), 0.0);
}

TEST_F(MotionFixture, ReducedMotionBringsRunningSpringsToRestAtOnce) {
  Spring spring(motion, {500, 18, 1});
  spring.animateFrom(1.35, 1);
  clock.tick(16);
  motion.setReducedMotion(true);
  EXPECT_EQ(spring.value(), 1.0);
  EXPECT_FALSE(clock.frameRequested());
  // With reduced motion on, the starting value 0.4 is passed over and the target is in place
  // straight away.
  spring.animateFrom(0.4, 1);
  EXPECT_EQ(spring.value(), 1.0);
}

}  // namespace
}  // namespace keystrel::shell::ui
