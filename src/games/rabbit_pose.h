#pragma once

#include <array>
#include <optional>

#include <QtGlobal>

#include "games/catch_round.h"
#include "shell/moving_value.h"

namespace keystrel::games {

// The parts of the rabbit that move with its mood, in drawing units (a 200 × 200 picture).
struct RabbitPose {
  double bodyY = 0;  // px, upwards negative
  double bodyWidth = 1;
  double bodyHeight = 1;
  double earTurn = 0;  // degrees, times the side (−1 left, 1 right)
  double earHeight = 1;
  double armTurn = 0;      // degrees, times the side
  double armY = 0;         // px
  double shadowWidth = 1;  // the ground shadow's share of its full width
  double shadowOpacity = 0.35;

  bool operator==(const RabbitPose&) const = default;
};

// The whole figure's uniform scale under reduced motion, where the body keeps still.
double reducedMotionScale(RabbitMood mood);
// Where each mood's movement comes to rest.
RabbitPose restingPose(RabbitMood mood);

// The mood's movements on the caller's clock: springs for the resting moods, timed jumps and
// landings for the others. Under reduced motion every part goes at once to where it rests.
class RabbitPoseMotion {
 public:
  void setMood(RabbitMood mood, qint64 nowMs, bool reducedMotion);
  RabbitMood mood() const { return m_mood; }
  RabbitPose poseAt(qint64 nowMs) const;
  bool isMovingAt(qint64 nowMs) const;

 private:
  enum Part {
    BodyY,
    BodyWidth,
    BodyHeight,
    EarTurn,
    EarHeight,
    ArmTurn,
    ArmY,
    ShadowWidth,
    ShadowOpacity,
    PartCount
  };
  RabbitMood m_mood = RabbitMood::Idle;
  std::array<shell::MovingValue, PartCount> m_parts{
      shell::MovingValue(0), shell::MovingValue(1), shell::MovingValue(1),
      shell::MovingValue(0), shell::MovingValue(1), shell::MovingValue(0),
      shell::MovingValue(0), shell::MovingValue(1), shell::MovingValue(0.35)};
};

// The mood the rabbit shows: a curious rabbit anticipates once a falling target is 70 % down.
RabbitMood drawnMood(RabbitMood mood, bool falling, double easedProgress);

// Idle breathing: the height's scale, 1 → 1.022 → 1 every 3.2 s.
double breathingScale(qint64 sceneMs);
// The eyes' height scale: a 0.28 s blink closing to 0.08 once every 3.6 s.
double blinkScale(qint64 sceneMs);
// The time from `sceneMs` until the blink next changes the eyes.
qint64 msUntilNextBlink(qint64 sceneMs);

// Everything that moves the rabbit: its mood's pose, where it stands, where it looks, and the
// idle breathing and blinking, on the caller's clocks (the scene's clock stands still while
// the round does).
struct RabbitFrame {
  RabbitMood mood = RabbitMood::Idle;
  RabbitPose pose;
  double across = 0.5;  // the centre, as a share of the play area's width
  double gaze = 0;      // −1 to 1, following the target on a spring
  double lean = 0;      // degrees
  double breath = 1;    // the height's scale
  double blink = 1;     // the eyes' height scale

  bool operator==(const RabbitFrame&) const = default;
};

class RabbitMotion {
 public:
  void setMood(RabbitMood mood, qint64 nowMs, bool reducedMotion);
  // Runs under the lane (kept off the edges) and looks at it; with no lane, looks ahead.
  void follow(std::optional<double> lane, qint64 nowMs, bool reducedMotion);
  RabbitFrame frameAt(qint64 nowMs, qint64 sceneMs, bool reducedMotion) const;
  // Apart from breathing and blinking.
  bool isMovingAt(qint64 nowMs) const;
  RabbitMood mood() const { return m_pose.mood(); }

 private:
  RabbitPoseMotion m_pose;
  shell::MovingValue m_across{0.5};
  shell::MovingValue m_gaze{0};
  std::optional<double> m_lane;
};

// Where the rabbit stands across the play area: under the lane, kept off the edges.
double rabbitLane(double lane);
// The gaze, −1 to 1: towards the target and away from the middle.
double rabbitGaze(double lane);

}  // namespace keystrel::games
