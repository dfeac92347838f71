/*
 * Pins the numbers behind the rocket's flight: how key results change its speed, how that speed
 * decays, and where rocket, stars, flame and gate stand at a chosen moment. The motion functions
 * take time or speed as an argument, so the tests need no clock or window and can ask for a single
 * instant. The last three tests instead work from a RocketState, mostly built by stageState, and
 * check the journey, pace, scenery and reader lines derived from it.
 */
#include "games/rocket_motion.h"

#include <cmath>

#include <gtest/gtest.h>

#include "games/particle_burst.h"
#include "games/rocket_view.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::games {
namespace {

using Kind = RocketPulseKind;

TEST(RocketSpeedTest, ThreeQuickCorrectKeysOrOneCompletedTargetReachTopSpeed) {
  double speed = kIdleSpeed;
  for (int i = 0; i < 3; ++i)
    speed = pulsedSpeed(speed, Kind::Boost);
  EXPECT_DOUBLE_EQ(speed, kTopSpeed);
  EXPECT_DOUBLE_EQ(pulsedSpeed(kIdleSpeed, Kind::Catch), kTopSpeed);
  EXPECT_DOUBLE_EQ(pulsedSpeed(0.3, Kind::Checkpoint), kTopSpeed);
  EXPECT_DOUBLE_EQ(pulsedSpeed(0.3, Kind::Arrival), kTopSpeed);
}

TEST(RocketSpeedTest, AWrongKeyHalvesTheSpeedButNeverBelowIdle) {
  EXPECT_DOUBLE_EQ(pulsedSpeed(1, Kind::Setback), 0.5);
  // Halving 0.3 would give 0.15, which lies below the idle speed of 0.2, so idle is the result.
  EXPECT_DOUBLE_EQ(pulsedSpeed(0.3, Kind::Setback), kIdleSpeed);
}

TEST(RocketSpeedTest, SettlesTowardsIdleFasterAtAHigherPace) {
  const double slow = settledSpeed(1, 0.45, 0.1);
  const double fast = settledSpeed(1, 1.1, 0.1);
  EXPECT_LT(fast, slow);
  EXPECT_GT(fast, kIdleSpeed);
  // Only the part above idle decays: 0.8 times exp(-0.072) is about 0.744, so a tenth of a second
  // at pace 0.45 takes the speed from 1 to about 0.944.
  EXPECT_NEAR(slow, 0.2 + 0.8 * std::exp(-0.45 * 1.6 * 0.1), 1e-12);
  // A stalled frame counts as a tenth of a second, so a long gap is no bigger a step.
  EXPECT_DOUBLE_EQ(settledSpeed(1, 0.45, 5), slow);
  // The least pace still settles.
  EXPECT_DOUBLE_EQ(settledSpeed(1, 0, 0.1), settledSpeed(1, 0.1, 0.1));
  double speed = 1;
  for (int frame = 0; frame < 600; ++frame)
    speed = settledSpeed(speed, 0.45, 1.0 / 60);
  EXPECT_NEAR(speed, kIdleSpeed, 0.01);
}

TEST(RocketSpeedTest, FlameAndExhaustFollowTheSpeed) {
  EXPECT_DOUBLE_EQ(flameLength(kIdleSpeed), 0.55);
  EXPECT_DOUBLE_EQ(flameLength(kTopSpeed), 1.35);
  // 0.6 lies halfway between idle at 0.2 and top speed at 1, so the length is halfway between 0.55
  // and 1.35.
  EXPECT_DOUBLE_EQ(flameLength(0.6), 0.95);
  EXPECT_DOUBLE_EQ(exhaustOpacity(kIdleSpeed), 0.35);
  EXPECT_DOUBLE_EQ(exhaustOpacity(kTopSpeed), 1);
  EXPECT_DOUBLE_EQ(scrolledBy(2, 1, 0.05), 2.03);
  // Three seconds count as a tenth of a second here too, so the scroll grows by 0.06 and not by
  // 1.8, and a stall does not make the scenery jump.
  EXPECT_DOUBLE_EQ(scrolledBy(2, 1, 3), 2.06);
}

TEST(RocketPoseTest, PulsesMoveTheRocketAndComeBackToRest) {
  // The bob peaks halfway, 14 px up.
  EXPECT_NEAR(pulsePose(Kind::Boost, 210, 400).lift, -14, 1e-9);
  // The whole pose is compared exactly at the end of a pulse, so the resting pose itself has to
  // come back; a tiny leftover would fail.
  EXPECT_EQ(pulsePose(Kind::Boost, 420, 400), RocketPose{});
  // The rise turns at 38 % of its 0.8 s, by 30 % of the height (600 px when not known).
  EXPECT_NEAR(pulsePose(Kind::Catch, 304, 400).lift, -120, 1e-9);
  EXPECT_NEAR(pulsePose(Kind::Catch, 304, 0).lift, -180, 1e-9);
  EXPECT_NEAR(pulsePose(Kind::Catch, 240, 400).stretch, 1.14, 1e-9);
  EXPECT_NEAR(pulsePose(Kind::Catch, 640, 400).stretch, 0.96, 1e-9);
  EXPECT_EQ(pulsePose(Kind::Catch, 800, 400), RocketPose{});
  // The wobble: −7, 6, −3 and back to 0 degrees in 0.4 s.
  EXPECT_NEAR(pulsePose(Kind::Setback, 100, 400).tilt, -7, 1e-9);
  EXPECT_NEAR(pulsePose(Kind::Setback, 200, 400).tilt, 6, 1e-9);
  EXPECT_NEAR(pulsePose(Kind::Setback, 300, 400).tilt, -3, 1e-9);
  EXPECT_EQ(pulsePose(Kind::Setback, 400, 400), RocketPose{});
  // The arrival springs 60 px up and stays there.
  EXPECT_NEAR(pulsePose(Kind::Arrival, 5000, 400).lift, -60, 1e-6);
  EXPECT_NEAR(pulsePose(Kind::Arrival, pulseMovementMs(Kind::Arrival), 400).lift, -60, 0.1);
}

TEST(RocketPoseTest, HoverGoesFromUpAndLeftToDownAndRightIn2point6Seconds) {
  EXPECT_NEAR(hoverPose(0).lift, -3, 1e-9);
  EXPECT_NEAR(hoverPose(0).tilt, -1.2, 1e-9);
  EXPECT_NEAR(hoverPose(2600).lift, 4, 1e-9);
  EXPECT_NEAR(hoverPose(2600).tilt, 1.2, 1e-9);
  EXPECT_NEAR(hoverPose(5200).lift, -3, 1e-9);
}

// With a mass of one, a spring is critically damped when its damping is twice the square root of
// its stiffness. The pair 100 and 20 sits exactly there, 100 and 40 lies above and the others
// below, so all three forms of the solution are run.
TEST(SpringTest, StartsAtZeroAndComesToRestAtOne) {
  struct Case {
    double stiffness;
    double damping;
  };
  for (const Case c :
       {Case{90, 18}, Case{420, 24}, Case{120, 20}, Case{300, 20}, Case{100, 20}, Case{100, 40}}) {
    SCOPED_TRACE(c.stiffness);
    EXPECT_DOUBLE_EQ(springProgress(c.stiffness, c.damping, 0), 0);
    EXPECT_NEAR(springProgress(c.stiffness, c.damping, springSettleSeconds(c.stiffness, c.damping)),
                1, 0.005);
    EXPECT_NEAR(springProgress(c.stiffness, c.damping, 30), 1, 1e-9);
  }
  // The lightly damped pop-in overshoots.
  double most = 0;
  for (int ms = 0; ms < 600; ms += 5)
    most = std::max(most, springProgress(420, 24, ms / 1000.0));
  EXPECT_GT(most, 1.05);
}

TEST(StarLayerTest, StarsArePlacedByTheHashOfTheirSeed) {
  const QList<SpaceStar> far = starLayer(kFarStars);
  const QList<SpaceStar> near = starLayer(kNearStars);
  ASSERT_EQ(far.size(), 26);
  ASSERT_EQ(near.size(), 12);
  // The hash input is the layer's seed times a factor for the property, plus the star's index: x
  // of far star 3 uses 11 * 131 + 3 = 1444 and y uses 1906. The same star thus lands in the same
  // place on each run.
  EXPECT_DOUBLE_EQ(far.at(3).x, scatterHash(11 * 131 + 3));
  EXPECT_DOUBLE_EQ(far.at(3).y, scatterHash(11 * 173 + 3));
  EXPECT_DOUBLE_EQ(near.at(5).size, 2.5 + scatterHash(29 * 197 + 5) * 1.5);
  EXPECT_DOUBLE_EQ(near.at(5).opacity, 0.55 + scatterHash(29 * 211 + 5) * 0.45);
  for (const SpaceStar& star : far) {
    EXPECT_GE(star.size, 1.5);
    EXPECT_LE(star.size, 2.5);
  }
  // The shift wraps at each whole turn, moving up by half the field at most.
  EXPECT_DOUBLE_EQ(starLayerShift(0, 0.8), 0);
  // 1.5 times 0.8 is 1.2; the whole turn drops out and half of the remaining 0.2 is the shift. In
  // the next check 3.5 leaves 0.5, which gives 0.25.
  EXPECT_NEAR(starLayerShift(1.5, 0.8), 0.1, 1e-12);
  EXPECT_NEAR(starLayerShift(10, 0.35), 0.25, 1e-12);
}

TEST(SpaceMotionTest, TwinkleFlickerAndPuffsStayInTheirRanges) {
  // Star 0 starts dim and small; star 1 is 0.37 s further on.
  EXPECT_NEAR(starTwinkle(0, 0).opacity, 0.35, 1e-12);
  EXPECT_NEAR(starTwinkle(0, 0).scale, 0.8, 1e-12);
  EXPECT_NEAR(starTwinkle(0, 2400).opacity, 1, 1e-12);
  EXPECT_NEAR(starTwinkle(0, 2400).scale, 1.15, 1e-12);
  EXPECT_DOUBLE_EQ(starTwinkle(1, 0).opacity, starTwinkle(0, 370).opacity);
  EXPECT_NEAR(flameFlicker(0).opacity, 0.85, 1e-12);
  EXPECT_NEAR(flameFlicker(140).scale, 1.06, 1e-12);
  // The second puff starts 0.3 s in, and each fades as it sinks 48 px over 0.9 s.
  EXPECT_DOUBLE_EQ(exhaustPuff(1, 200).opacity, 0);
  EXPECT_NEAR(exhaustPuff(0, 0).opacity, 0.7, 1e-12);
  EXPECT_NEAR(exhaustPuff(0, 450).sink, 24, 1e-9);
  EXPECT_NEAR(exhaustPuff(0, 450).scale, 1, 1e-9);
  // The third puff starts after 0.6 s; one whole cycle of 0.9 s later it is a fresh puff again at
  // opacity 0.7.
  EXPECT_NEAR(exhaustPuff(2, 600 + 900).opacity, 0.7, 1e-9);
}

TEST(CheckpointPassTest, TheGateSweepsThroughAndTheDestinationSettles) {
  EXPECT_DOUBLE_EQ(gateSweep(0).opacity, 0);
  EXPECT_DOUBLE_EQ(gateSweep(0).top, -0.3);
  // The sweep takes 2.2 s at an uneven rate: top moves 0.4 in the first 15 %, 0.5 more up to 70 %
  // and the last 0.5 in the remaining 30 %.
  EXPECT_NEAR(gateSweep(330).top, 0.1, 1e-12);
  EXPECT_NEAR(gateSweep(1540).top, 0.6, 1e-12);
  EXPECT_NEAR(gateSweep(2200).top, 1.1, 1e-12);
  EXPECT_NEAR(gateSweep(2200).opacity, 0.9, 1e-12);
  EXPECT_NEAR(destinationArrival(60000).top, kDestinationTop, 1e-9);
  EXPECT_DOUBLE_EQ(destinationArrival(60000).opacity, 1);
  EXPECT_DOUBLE_EQ(targetPopIn(0).opacity, 0);
  EXPECT_DOUBLE_EQ(targetPopIn(0).scale, 0.7);
  EXPECT_DOUBLE_EQ(targetPopIn(0).drop, 12);
  EXPECT_DOUBLE_EQ(countdownPopIn(0).scale, 1.6);
  EXPECT_NEAR(targetFloat(2000), -4, 1e-12);
}

// The stage that is looked up is dereferenced at once, so stageId must be a known one, 1 to 12.
RocketState stageState(int stageId, int targets) {
  RocketState state;
  RocketStageSession session;
  session.stage = *rocketStageById(stageId);
  state.session = RocketSession(session);
  state.phase = FlightPhase::Playing;
  state.stats.targets = targets;
  return state;
}

// Stage 1 has 10 targets, so 4 of them are 0.4 of the way and pass the first checkpoint. Beyond
// the last target progress stays at 1, and with nothing further ahead the label keeps naming the
// final checkpoint.
TEST(RocketViewTest, TheJourneyFollowsTheTargetsAndNamesTheNextCheckpoint) {
  struct Case {
    int targets;
    double progress;
    int passed;
    QString label;
  };
  for (const Case& c :
       {Case{0, 0, 0, "Journey: 0 of 3 checkpoints passed, next Lift-off"},
        Case{4, 0.4, 1, "Journey: 1 of 3 checkpoints passed, next Cloud Zone"},
        Case{7, 0.7, 2, "Journey: 2 of 3 checkpoints passed, next Above the Clouds"},
        Case{10, 1, 3, "Journey: 3 of 3 checkpoints passed, next Above the Clouds"},
        Case{12, 1, 3, "Journey: 3 of 3 checkpoints passed, next Above the Clouds"}}) {
    SCOPED_TRACE(c.targets);
    const auto journey = rocketJourney(stageState(1, c.targets));
    ASSERT_TRUE(journey);
    EXPECT_DOUBLE_EQ(journey->progress, c.progress);
    EXPECT_EQ(journey->passed, c.passed);
    EXPECT_EQ(journeyLabel(*journey), c.label);
  }
  RocketState challenge;
  challenge.session = RocketSession(RocketChallengeSession{});
  EXPECT_FALSE(rocketJourney(challenge));
}

// A stage in flight wins over the selected one: stage 2 gives 0.55 although stage 4 is selected. A
// default state has no flight, so the pace of stage 4, 0.75, is used.
TEST(RocketViewTest, PaceAndSceneryComeFromTheFlightOrTheSelectedStage) {
  const RocketStage& selected = *rocketStageById(4);
  EXPECT_DOUBLE_EQ(rocketPace(stageState(2, 0), selected), 0.55);
  EXPECT_EQ(rocketScenery(stageState(2, 0), selected), RocketTheme::Moon);
  RocketState challenge;
  challenge.phase = FlightPhase::Playing;
  challenge.session = RocketSession(RocketChallengeSession{});
  challenge.difficulty = Difficulty::Expert;
  EXPECT_DOUBLE_EQ(rocketPace(challenge, selected), 1.1);
  EXPECT_EQ(rocketScenery(challenge, selected), RocketTheme::Mars);
  EXPECT_DOUBLE_EQ(rocketPace(RocketState{}, selected), 0.75);
}

TEST(RocketViewTest, AnnouncementsAndTheReaderLine) {
  RocketState state = stageState(1, 4);
  EXPECT_EQ(rocketAnnouncement(state, 3), "3 in a row.");
  state.checkpoint = RocketCheckpointPass{7, 0, "Lift-off", false};
  EXPECT_EQ(rocketAnnouncement(state, 3), "Checkpoint: Lift-off.");
  state.checkpoint = RocketCheckpointPass{8, 2, "Above the Clouds", true};
  EXPECT_EQ(rocketAnnouncement(state, std::nullopt), "You reached Above the Clouds.");

  const keyboard::KeyboardLayout& us = keyboard::defaultLayout();
  const auto hint = [&](const QString& c) { return keyboard::targetForCharacter(c, us); };
  EXPECT_EQ(rocketReaderLine({}, RocketTarget{1, "k"}, 0, hint("k"), us),
            "Press K with your right middle.");
  EXPECT_EQ(rocketReaderLine({}, RocketTarget{1, "fan"}, 0, hint("f"), us),
            "Type fan. First, F with your left index.");
  // Past its first character a word gives an empty line, so the finger hint is not read out again
  // for the second letter.
  EXPECT_EQ(rocketReaderLine({}, RocketTarget{1, "fan"}, 1, hint("a"), us), "");
  EXPECT_EQ(rocketReaderLine("3 in a row.", RocketTarget{1, "k"}, 0, hint("k"), us), "3 in a row.");
}

}  // namespace
}  // namespace keystrel::games
