/*
 * Animates the rabbit from a mood and a lane. RabbitPoseMotion holds a moving value for each part
 * of the pose, and RabbitMotion adds the run across, the gaze, the lean, the breath and the blink.
 * Changes come in through setMood and follow, which start movements at the given time; frameAt
 * only samples them, so drawing alters nothing. Movements run on `now`, breath and blink on the
 * separate scene time.
 */
#include "games/rabbit_pose.h"

#include <algorithm>
#include <cmath>

namespace keystrel::games {
namespace {

using shell::kEaseOut;
using shell::SpringShape;

constexpr SpringShape kPoseSpring{260, 22, 1};  // the resting moods
constexpr SpringShape kFlinchSpring{520, 26, 0.7};
constexpr SpringShape kRunSpring{140, 20, 0.9};

constexpr qint64 kBreathMs = 3200;
constexpr qint64 kBlinkCycleMs = 3600;
// A blink fills the end of each cycle, here from 3320 to 3600 ms.
constexpr qint64 kBlinkMs = 280;

}  // namespace

// With reduced motion the body takes this one scale for both width and height, so a catch still
// shows as 4% larger.
double reducedMotionScale(RabbitMood mood) {
  switch (mood) {
    case RabbitMood::Idle:
    case RabbitMood::Curious:
      return 1;
    case RabbitMood::Anticipate:
    case RabbitMood::Miss:
      return 0.99;
    case RabbitMood::Catch:
    case RabbitMood::Celebrate:
      return 1.04;
    case RabbitMood::Happy:
      return 1.02;
  }
  return 1;
}

// Values stand in the order poseAt uses: body y, width and height, ear turn and height, arm turn
// and y, shadow width and opacity. Trailing values left out keep their defaults.
RabbitPose restingPose(RabbitMood mood) {
  switch (mood) {
    case RabbitMood::Idle:
      return {};
    case RabbitMood::Curious:
      return {0, 1, 1, -6, 1.02, 0, 0};
    case RabbitMood::Anticipate:
      return {5, 1.06, 0.92, 10, 0.94, 0, 2};
    case RabbitMood::Catch:
      return {-46, 0.96, 1.06, -8, 1.16, 60, -10, 0.7, 0.2};
    case RabbitMood::Happy:
      return {};
    case RabbitMood::Miss:
      return {4, 1.03, 0.96, 34, 0.92, -12, 3};
    case RabbitMood::Celebrate:
      return {0, 1, 1, 0, 1, 0, 0, 0.7, 0.2};
  }
  return {};
}

void RabbitPoseMotion::setMood(RabbitMood mood, qint64 now, bool reducedMotion) {
  m_mood = mood;
  const RabbitPose rest = restingPose(mood);
  auto& p = m_parts;
  if (reducedMotion) {
    // The body stays on the ground in this mode, so the shadow keeps its full width even for a
    // catch.
    p[ShadowWidth].jumpTo(1);
    p[ShadowOpacity].jumpTo(0.35);
  } else {
    p[ShadowWidth].tweenTo(rest.shadowWidth, 200, kEaseOut, now);
    p[ShadowOpacity].tweenTo(rest.shadowOpacity, 200, kEaseOut, now);
  }
  if (reducedMotion) {
    const double scale = reducedMotionScale(mood);
    p[BodyY].jumpTo(0);
    p[BodyWidth].jumpTo(scale);
    p[BodyHeight].jumpTo(scale);
    p[EarTurn].jumpTo(rest.earTurn);
    p[EarHeight].jumpTo(rest.earHeight);
    p[ArmTurn].jumpTo(rest.armTurn);
    p[ArmY].jumpTo(rest.armY);
    return;
  }
  const auto springAll = [&](const SpringShape& spring) {
    p[BodyY].springTo(rest.bodyY, spring, now);
    p[BodyWidth].springTo(rest.bodyWidth, spring, now);
    p[BodyHeight].springTo(rest.bodyHeight, spring, now);
    p[EarTurn].springTo(rest.earTurn, spring, now);
    p[EarHeight].springTo(rest.earHeight, spring, now);
    p[ArmTurn].springTo(rest.armTurn, spring, now);
    p[ArmY].springTo(rest.armY, spring, now);
  };
  switch (mood) {
    case RabbitMood::Idle:
    case RabbitMood::Curious:
      springAll(kPoseSpring);
      return;
    case RabbitMood::Miss:
      springAll(kFlinchSpring);
      return;
    case RabbitMood::Anticipate:
      // Relies on the parts being numbered from BodyY to ArmY in the order of this array.
      for (int part = 0; part <= ArmY; ++part) {
        const double target =
            std::array{rest.bodyY,     rest.bodyWidth, rest.bodyHeight, rest.earTurn,
                       rest.earHeight, rest.armTurn,   rest.armY}[part];
        p[part].tweenTo(target, 90, kEaseOut, now);
      }
      return;
    case RabbitMood::Catch: {
      // Fractions of the 260 ms: the body reaches its full height at 0.55, about 143 ms, and hangs
      // there while its stretch settles.
      const QList<double> steps{0, 0.55, 1};
      p[BodyY].keyframes({4, -46, -46}, 260, now, steps);
      p[BodyWidth].keyframes({1.06, 0.94, 0.96}, 260, now, steps);
      p[BodyHeight].keyframes({0.92, 1.1, 1.06}, 260, now, steps);
      p[EarTurn].tweenTo(-8, 220, kEaseOut, now);
      p[EarHeight].tweenTo(1.16, 220, kEaseOut, now);
      p[ArmTurn].tweenTo(60, 200, kEaseOut, now);
      p[ArmY].tweenTo(-10, 200, kEaseOut, now);
      return;
    }
    case RabbitMood::Happy: {
      // The first frames below repeat the resting pose of Catch, so a landing that follows a catch
      // joins on without a jump.
      const QList<double> steps{0, 0.4, 0.7, 1};
      p[BodyY].keyframes({-46, 0, -7, 0}, 420, now, steps);
      p[BodyWidth].keyframes({0.96, 1.1, 0.98, 1}, 420, now, steps);
      p[BodyHeight].keyframes({1.06, 0.86, 1.04, 1}, 420, now, steps);
      p[EarTurn].keyframes({-8, 12, -4, 0}, 450, now);
      p[EarHeight].keyframes({1.16, 0.96, 1.03, 1}, 450, now);
      p[ArmTurn].keyframes({60, 20, 0}, 400, now);
      p[ArmY].keyframes({-10, -2, 0}, 400, now);
      return;
    }
    case RabbitMood::Celebrate:
      // Two hops, the second lower, with the body flattened to 0.9 high and 1.08 wide at the
      // landing between them.
      p[BodyY].keyframes({0, -30, 0, -22, 0}, 900, now);
      p[BodyHeight].keyframes({1, 1.06, 0.9, 1.05, 1}, 900, now);
      p[BodyWidth].keyframes({1, 0.96, 1.08, 0.97, 1}, 900, now);
      p[EarTurn].keyframes({0, -18, 14, -10, 0}, 900, now);
      p[EarHeight].springTo(1, kPoseSpring, now);
      p[ArmTurn].keyframes({0, 70, 40, 70, 0}, 900, now);
      p[ArmY].springTo(0, kPoseSpring, now);
      return;
  }
}

RabbitPose RabbitPoseMotion::poseAt(qint64 now) const {
  const auto& p = m_parts;
  return {p[BodyY].valueAt(now),   p[BodyWidth].valueAt(now),   p[BodyHeight].valueAt(now),
          p[EarTurn].valueAt(now), p[EarHeight].valueAt(now),   p[ArmTurn].valueAt(now),
          p[ArmY].valueAt(now),    p[ShadowWidth].valueAt(now), p[ShadowOpacity].valueAt(now)};
}

bool RabbitPoseMotion::isMovingAt(qint64 now) const {
  return std::any_of(m_parts.begin(), m_parts.end(),
                     [now](const shell::MovingValue& part) { return part.isMovingAt(now); });
}

void RabbitMotion::setMood(RabbitMood mood, qint64 now, bool reducedMotion) {
  // Repeating the current mood must not restart its keyframes, or a call on every frame would hold
  // them at their start. A change of reducedMotion alone therefore waits for the next mood.
  if (mood == m_pose.mood()) return;
  m_pose.setMood(mood, now, reducedMotion);
}

void RabbitMotion::follow(std::optional<double> lane, qint64 now, bool reducedMotion) {
  if (lane == m_lane) return;
  m_lane = lane;
  // Without a lane the gaze returns to the middle, while the rabbit stays where it is.
  const double gaze = lane ? rabbitGaze(*lane) : 0;
  if (reducedMotion) {
    m_gaze.tweenTo(gaze, 200, kEaseOut, now);
    if (lane) m_across.tweenTo(rabbitLane(*lane), 200, kEaseOut, now);
    return;
  }
  m_gaze.springTo(gaze, kPoseSpring, now);
  if (lane) m_across.springTo(rabbitLane(*lane), kRunSpring, now);
}

RabbitFrame RabbitMotion::frameAt(qint64 now, qint64 sceneMs, bool reducedMotion) const {
  RabbitFrame frame;
  frame.mood = m_pose.mood();
  frame.pose = m_pose.poseAt(now);
  frame.across = m_across.valueAt(now);
  // A spring can overshoot its target, so the gaze is clamped when read; the lean below then stays
  // within 5 either way.
  frame.gaze = std::clamp(m_gaze.valueAt(now), -1.0, 1.0);
  if (reducedMotion) return frame;
  frame.lean = frame.gaze * 5;
  if (frame.mood == RabbitMood::Idle) frame.breath = breathingScale(sceneMs);
  frame.blink = blinkScale(sceneMs);
  return frame;
}

// Breath and blink are not counted, as they follow the scene time; msUntilNextBlink gives the wait
// for the latter.
bool RabbitMotion::isMovingAt(qint64 now) const {
  return m_pose.isMovingAt(now) || m_across.isMovingAt(now) || m_gaze.isMovingAt(now);
}

RabbitMood drawnMood(RabbitMood mood, bool falling, double easedProgress) {
  // Only a curious rabbit braces itself near the end of a fall; other moods pass through, so a
  // catch is not cut short.
  if (mood == RabbitMood::Curious && falling && easedProgress >= 0.7) return RabbitMood::Anticipate;
  return mood;
}

double breathingScale(qint64 sceneMs) {
  const double phase = static_cast<double>(sceneMs % kBreathMs) / kBreathMs;
  // Starts at 1, peaks at 1.022 after 1600 ms and is back at 1 when the cycle wraps, so there is
  // no visible step.
  return 1 + 0.011 * (1 - std::cos(2 * M_PI * phase));
}

double blinkScale(qint64 sceneMs) {
  // Negative until the blink starts. At 3460 ms it is 140, half of the blink, where the scale is
  // at its lowest, 0.08.
  const qint64 intoBlink = sceneMs % kBlinkCycleMs - (kBlinkCycleMs - kBlinkMs);
  if (intoBlink < 0) return 1;
  const double half = kBlinkMs / 2.0;
  const double closing = 1 - std::abs(static_cast<double>(intoBlink) - half) / half;
  return 1 - closing * (1 - 0.08);
}

qint64 msUntilNextBlink(qint64 sceneMs) {
  const qint64 intoCycle = sceneMs % kBlinkCycleMs;
  const qint64 blinkStart = kBlinkCycleMs - kBlinkMs;
  // At 1000 ms the wait is 2320 ms; during a blink it is 0.
  return intoCycle >= blinkStart ? 0 : blinkStart - intoCycle;
}

double rabbitLane(double lane) {
  return std::clamp(lane, 0.16, 0.84);
}

double rabbitGaze(double lane) {
  // The first part is the distance the rabbit cannot run, the second a mild look to the side: lane
  // 0.9 gives 0.12 + 0.24 = 0.36.
  return std::clamp((lane - rabbitLane(lane)) * 2 + (lane - 0.5) * 0.6, -1.0, 1.0);
}

}  // namespace keystrel::games
