/*
 * Drives the rocket play area with a hand-ticked clock, so speed, scroll, pose and flame are read
 * at exact moments. A test changes the shared inputs and hands them over with setInputs. The pulse
 * helper does both with a new id, and frames then lets animation time pass. Speed follows pulses
 * at once, while settling and scrolling need frames, which run only while the area is visible and
 * motion is not reduced.
 */
#include "games/ui/rocket_play_area.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include "games/rocket_stages.h"
#include "games/ui/finger_instruction.h"
#include "games/ui/journey_bar.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace keystrel::games::ui {
namespace {

using Kind = RocketPulseKind;

class RocketPlayAreaTest : public ::testing::Test {
 protected:
  // The area has to be shown here, because a hidden one runs no frame loop and the tests would see
  // nothing move.
  RocketPlayAreaTest() {
    area.resize(1120, 480);
    area.show();
    inputs.theme = RocketTheme::Sky;
    inputs.running = true;
    inputs.pace = 0.45;
  }

  // Raising the id is what makes two pulses of the same kind count as two. The pulse then stays in
  // the inputs, so a later plain setInputs hands over the same id again.
  void pulse(Kind kind) {
    inputs.pulse = RocketPulse{++lastId, kind};
    area.setInputs(inputs);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i)
      clock.tick(16);
  }

  // The order matters: motion is built from the clock, and area from the palette and motion.
  // Destruction runs in reverse, so the area goes before the things it was given.
  shell::ui::Palette palette;
  testing::ManualFrameClock clock;
  shell::ui::Motion motion{clock};
  RocketPlayArea area{palette, motion};
  RocketPlayInputs inputs;
  int lastId = 0;
};

TEST_F(RocketPlayAreaTest, PulsesSpeedTheRocketUpAndFramesLetItSettle) {
  area.setInputs(inputs);
  EXPECT_DOUBLE_EQ(area.speed(), kIdleSpeed);
  pulse(Kind::Boost);
  pulse(Kind::Boost);
  pulse(Kind::Boost);
  // No frame passes between the pulses, so nothing settles and the speed can be compared exactly.
  EXPECT_DOUBLE_EQ(area.speed(), kTopSpeed);
  EXPECT_DOUBLE_EQ(area.shownFlameLength(), 1.35);
  // The same pulse handed over again is not taken twice.
  pulse(Kind::Setback);
  area.setInputs(inputs);
  EXPECT_DOUBLE_EQ(area.speed(), 0.5);

  // 60 frames of 16 ms are 960 ms, enough to slow down visibly but not to reach idle speed.
  frames(60);
  EXPECT_LT(area.speed(), 0.5);
  EXPECT_GT(area.speed(), kIdleSpeed);
  EXPECT_GT(area.scroll(), 0);
}

TEST_F(RocketPlayAreaTest, WhilePausedTheStarsHoldAndTheRocketRests) {
  area.setInputs(inputs);
  pulse(Kind::Catch);
  frames(10);
  // Negative lift is upwards.
  EXPECT_LT(area.rocketPose().lift, -20);  // rising
  inputs.running = false;
  area.setInputs(inputs);
  const double scroll = area.scroll();
  const double speed = area.speed();
  frames(30);
  EXPECT_DOUBLE_EQ(area.scroll(), scroll);
  EXPECT_DOUBLE_EQ(area.speed(), speed);
  // Only the hover is left.
  const RocketPose pose = area.rocketPose();
  EXPECT_GE(pose.lift, -3);
  EXPECT_LE(pose.lift, 4);
  EXPECT_DOUBLE_EQ(pose.stretch, 1);
}

TEST_F(RocketPlayAreaTest, TheArrivalKeepsTheRocketUpUntilTheFlightEnds) {
  area.setInputs(inputs);
  pulse(Kind::Arrival);
  // 1920 ms after the arrival pulse the rocket is still up, so this pose does not wear off with
  // time as long as the flight runs.
  frames(120);
  EXPECT_LT(area.rocketPose().lift, -56);
  inputs.running = false;
  area.setInputs(inputs);
  // No frame is ticked after the flight stops: the new inputs alone bring the rocket down.
  EXPECT_GT(area.rocketPose().lift, -4);
}

TEST_F(RocketPlayAreaTest, ReducedMotionRunsNoFramesAndKeepsTheFlameStill) {
  area.setInputs(inputs);
  EXPECT_TRUE(area.frameLoopRunning());
  motion.setReducedMotion(true);
  EXPECT_FALSE(area.frameLoopRunning());
  EXPECT_FALSE(clock.frameRequested());
  pulse(Kind::Boost);
  EXPECT_DOUBLE_EQ(area.speed(), 0.48);  // the speed still follows the pulses
  EXPECT_DOUBLE_EQ(area.shownFlameLength(), 1);
  pulse(Kind::Setback);
  // A setback has just been taken, yet the pose stays the default one: without motion, pulses
  // change the speed but not the pose.
  EXPECT_EQ(area.rocketPose(), RocketPose{});
  frames(30);
  EXPECT_DOUBLE_EQ(area.scroll(), 0);
  motion.setReducedMotion(false);
  EXPECT_TRUE(area.frameLoopRunning());
}

TEST_F(RocketPlayAreaTest, AHiddenPlayAreaAsksForNoFrames) {
  area.setInputs(inputs);
  EXPECT_TRUE(area.frameLoopRunning());
  area.hide();
  EXPECT_FALSE(area.frameLoopRunning());
  EXPECT_FALSE(clock.frameRequested());
}

TEST_F(RocketPlayAreaTest, TheJourneyBarIsAProgressBarNamingTheNextCheckpoint) {
  const RocketStage& stage = *rocketStageById(1);
  // Progress 0.4 with one checkpoint passed, so the next one named is the second of the stage's
  // three. The accessible value gives the same progress as 40 percent.
  inputs.journey = RocketJourney{0.4, stage.checkpoints, 1};
  area.setInputs(inputs);
  JourneyBar* bar = area.journeyBar();
  ASSERT_TRUE(bar->isVisible());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
  EXPECT_EQ(accessible->text(QAccessible::Name),
            "Journey: 1 of 3 checkpoints passed, next Cloud Zone");
  EXPECT_DOUBLE_EQ(*bar->accessibleValue()->current, 40);
  // The fill moves there over half a second.
  EXPECT_LT(bar->shownProgress(), 0.4);
  // 40 frames of 16 ms are 640 ms, past the half second, so the fill has landed exactly.
  frames(40);
  EXPECT_DOUBLE_EQ(bar->shownProgress(), 0.4);

  inputs.journey.reset();
  area.setInputs(inputs);
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(RocketPlayAreaTest, TheReaderLineTellsWhichFingerOrWhatHappened) {
  inputs.target = RocketTarget{4, QStringLiteral("j")};
  inputs.hint = keyboard::targetForCharacter(QStringLiteral("j"), keyboard::defaultLayout());
  area.setInputs(inputs);
  EXPECT_EQ(area.readerLine(), "Press J with your right index.");
  EXPECT_TRUE(area.fingerInstruction()->isVisible());
  // The target and its hint are still set: an announcement takes precedence over the finger
  // instruction in the reader line.
  inputs.announcement = QStringLiteral("Checkpoint: Lift-off.");
  area.setInputs(inputs);
  EXPECT_EQ(area.readerLine(), "Checkpoint: Lift-off.");
  // The hint stays in the inputs, so it is the missing target that hides the instruction.
  inputs.target.reset();
  area.setInputs(inputs);
  EXPECT_FALSE(area.fingerInstruction()->isVisible());
}

}  // namespace
}  // namespace keystrel::games::ui
