/*
 * Works out the rocket scene's movement as functions of time, holding no state between calls.
 * Speed and scroll are stepped frame by frame, with the caller passing the last value back in,
 * while poses, stars, exhaust and pop-ins follow from the milliseconds given. Two helpers carry
 * much of it: `keyframed` for movements of a fixed length and `springProgress` for those that
 * settle.
 */
#include "games/rocket_motion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "games/particle_burst.h"
#include "shell/cubic_bezier.h"

namespace keystrel::games {
namespace {

using shell::CubicBezier;
using shell::kEaseInOut;
using shell::kEaseOut;

constexpr double kSecond = 1000;

constexpr double kBoostMs = 420;
constexpr double kBoostLift = 14;
constexpr double kCatchMs = 800;
// A share of the play area's height; `kUnknownHeight` stands in when that is not positive, giving
// a rise of 180.
constexpr double kCatchRise = 0.3;
constexpr double kUnknownHeight = 600;
constexpr double kSetbackMs = 400;
constexpr double kArrivalLift = 60;
constexpr double kArrivalStiffness = 90;
constexpr double kArrivalDamping = 18;

struct Key {
  double at;  // share of the time
  double value;
};

// The value at `t` (0 to 1) along keyframes, each stretch eased by `easing`.
double keyframed(std::initializer_list<Key> keys, double t, CubicBezier easing) {
  // Needs at least one key, in strictly rising order of `at`, since equal neighbours could divide
  // by zero. Before the first key and after the last the end values hold.
  const Key* previous = keys.begin();
  if (t <= previous->at) return previous->value;
  for (const Key* key = keys.begin() + 1; key != keys.end(); ++key) {
    if (t <= key->at) {
      const double local = (t - previous->at) / (key->at - previous->at);
      return previous->value + (key->value - previous->value) * easing(local);
    }
    previous = key;
  }
  return previous->value;
}

constexpr CubicBezier kLinear{0, 0, 1, 1};

double clamp01(double value) {
  return std::clamp(value, 0.0, 1.0);
}

}  // namespace

// Decays exponentially towards the idle speed, so two short frames give the same as one of their
// total length, within the frame limit. The floor of 0.1 on the pace keeps the speed settling even
// at pace 0.
double settledSpeed(double speed, double pace, double seconds) {
  const double dt = std::clamp(seconds, 0.0, kLongestFrameSeconds);
  const double k = std::max(0.1, pace) * 1.6;
  return kIdleSpeed + (speed - kIdleSpeed) * std::exp(-k * dt);
}

double scrolledBy(double scroll, double speed, double seconds) {
  return scroll + speed * 0.6 * std::clamp(seconds, 0.0, kLongestFrameSeconds);
}

double pulsedSpeed(double speed, RocketPulseKind kind) {
  switch (kind) {
    case RocketPulseKind::Boost:
      return std::min(kTopSpeed, speed + 0.28);
    case RocketPulseKind::Setback:
      return std::max(kIdleSpeed, speed * 0.5);
    case RocketPulseKind::Catch:
    case RocketPulseKind::Checkpoint:
    case RocketPulseKind::Arrival:
      return kTopSpeed;
  }
  return speed;
}

namespace {
// Maps idle to 0 and top speed to 1, so the flame runs from 0.55 to 1.35 and the exhaust's opacity
// from 0.35 to 1.
double speedShare(double speed) {
  return clamp01((speed - kIdleSpeed) / (kTopSpeed - kIdleSpeed));
}
}  // namespace

double flameLength(double speed) {
  return 0.55 + speedShare(speed) * (1.35 - 0.55);
}

double exhaustOpacity(double speed) {
  return 0.35 + speedShare(speed) * (1 - 0.35);
}

RocketPose pulsePose(RocketPulseKind kind, double ms, double areaHeight) {
  RocketPose pose;
  if (ms < 0) return pose;
  switch (kind) {
    case RocketPulseKind::Boost: {
      const double t = clamp01(ms / kBoostMs);
      pose.lift = keyframed({{0, 0}, {0.5, -kBoostLift}, {1, 0}}, t, kEaseOut);
      break;
    }
    case RocketPulseKind::Catch: {
      const double t = clamp01(ms / kCatchMs);
      const double rise = kCatchRise * (areaHeight > 0 ? areaHeight : kUnknownHeight);
      // Two calls, because the rise and the fall are eased differently; both give −rise at 0.38,
      // about 304 ms in, so the lift does not jump.
      pose.lift = t <= 0.38 ? keyframed({{0, 0}, {0.38, -rise}}, t, kEaseOut)
                            : keyframed({{0.38, -rise}, {1, 0}}, t, kEaseInOut);
      pose.stretch = keyframed({{0, 1}, {0.3, 1.14}, {0.8, 0.96}, {1, 1}}, t, kEaseInOut);
      break;
    }
    case RocketPulseKind::Setback: {
      const double t = clamp01(ms / kSetbackMs);
      pose.tilt = keyframed({{0, 0}, {0.25, -7}, {0.5, 6}, {0.75, -3}, {1, 0}}, t, kEaseInOut);
      break;
    }
    case RocketPulseKind::Arrival:
      // Has no way back, unlike the other movements: the rocket stays lifted by 60 once the spring
      // has settled.
      pose.lift = -kArrivalLift * springProgress(kArrivalStiffness, kArrivalDamping, ms / kSecond);
      break;
    case RocketPulseKind::Checkpoint:
      break;
  }
  return pose;
}

double pulseMovementMs(RocketPulseKind kind) {
  switch (kind) {
    case RocketPulseKind::Boost:
      return kBoostMs;
    case RocketPulseKind::Catch:
      return kCatchMs;
    case RocketPulseKind::Setback:
      return kSetbackMs;
    case RocketPulseKind::Arrival:
      // Stiffness 90 and damping 18 give a decay rate of 9 per second, so about 1.02 s.
      return springSettleSeconds(kArrivalStiffness, kArrivalDamping) * kSecond;
    case RocketPulseKind::Checkpoint:
      return 0;
  }
  return 0;
}

double toAndFro(double ms, double halfMs) {
  // A full cycle takes twice `halfMs`. With 2600, 3900 ms is a phase of 1.5 halves, which folds
  // back to 0.5. Negative times count as 0.
  const double phase = std::fmod(std::max(0.0, ms), 2 * halfMs);
  const double t = phase < halfMs ? phase / halfMs : 2 - phase / halfMs;
  return kEaseInOut(t);
}

RocketPose hoverPose(double ms) {
  const double p = toAndFro(ms, 2600);
  return {-3 + 7 * p, -1.2 + 2.4 * p, 1};
}

// The closed solution for a unit mass starting at rest, going from 0 towards 1. Below critical
// damping it overshoots 1 before settling, so callers clamp it where they need a share.
double springProgress(double stiffness, double damping, double seconds) {
  if (seconds <= 0) return 0;
  const double w0 = std::sqrt(stiffness);
  const double zeta = damping / (2 * w0);
  const double t = seconds;
  if (zeta < 1) {
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * w0 * t);
    return 1 - decay * (std::cos(wd * t) + zeta * w0 / wd * std::sin(wd * t));
  }
  // Critical damping needs its own formula: the one above would divide by `wd` = 0, the one below
  // by two equal roots.
  if (zeta == 1) return 1 - std::exp(-w0 * t) * (1 + w0 * t);
  const double root = w0 * std::sqrt(zeta * zeta - 1);
  const double r1 = -zeta * w0 + root;
  const double r2 = -zeta * w0 - root;
  return 1 - (r2 * std::exp(r1 * t) - r1 * std::exp(r2 * t)) / (r2 - r1);
}

double springSettleSeconds(double stiffness, double damping) {
  const double w0 = std::sqrt(stiffness);
  const double zeta = damping / (2 * w0);
  // The envelope falls to a ten-thousandth, leaving the factor before it (up to ten for a
  // critically damped spring) room; an overdamped spring is led by its slower root.
  const double rate = zeta < 1 ? zeta * w0 : w0 * (zeta - std::sqrt(zeta * zeta - 1));
  return std::log(10000.0) / rate;
}

QList<SpaceStar> starLayer(const StarLayerSpec& layer) {
  QList<SpaceStar> stars;
  stars.reserve(layer.count);
  // The inputs are just the seed and the star's index, with a different factor for each property
  // to keep them apart. Widening the seed first keeps the product from overflowing an int.
  const auto h = [&](int factor, int i) {
    return scatterHash(static_cast<std::int64_t>(layer.seed) * factor + i);
  };
  for (int i = 0; i < layer.count; ++i) {
    stars.append({h(131, i), h(173, i), layer.minSize + h(197, i) * (layer.maxSize - layer.minSize),
                  0.55 + h(211, i) * 0.45});
  }
  return stars;
}

double starLayerShift(double scroll, double scrollFactor) {
  const double travelled = scroll * scrollFactor;
  // Keeps the fraction alone, so the shift runs from 0 up to 0.5 and starts again: 2.6 travelled
  // gives 0.3.
  return (travelled - std::floor(travelled)) * 0.5;
}

Twinkle starTwinkle(int index, double ms) {
  constexpr double kHalfMs = 2400;
  // Staggers neighbouring stars by 370 ms, wrapping at 2400: star 7 leads by 190 ms.
  const double lead = std::fmod(index * 370.0, kHalfMs);
  const double p = toAndFro(ms + lead, kHalfMs);
  return {0.35 + 0.65 * p, 0.8 + 0.35 * p};
}

Twinkle flameFlicker(double ms) {
  const double p = toAndFro(ms, 140);
  return {0.85 + 0.15 * p, 0.94 + 0.12 * p};
}

ExhaustPuff exhaustPuff(int index, double ms) {
  constexpr double kEveryMs = 300;
  constexpr double kLifeMs = 900;
  // Puffs start 300 ms apart and live 900 ms, so three of them fill the cycle evenly. Puff 1 at
  // 750 ms is 450 ms old, halfway, giving 0.35, 1 and 24.
  const double since = ms - index * kEveryMs;
  if (since < 0) return {0, 0.5, 0};
  const double t = std::fmod(since, kLifeMs) / kLifeMs;
  return {0.7 * (1 - t), 0.5 + t, 48 * t};
}

PassPlacement gateSweep(double ms) {
  // Lasts as long as the engine keeps a checkpoint on show: in by 330 ms, drifting until 1540 ms,
  // then off past the far end.
  const double t = clamp01(ms / RocketTimings::kCheckpointMs);
  return {keyframed({{0, 0}, {0.15, 1}, {0.7, 1}, {1, 0.9}}, t, kLinear),
          keyframed({{0, -0.3}, {0.15, 0.1}, {0.7, 0.6}, {1, 1.1}}, t, kLinear)};
}

PassPlacement destinationArrival(double ms) {
  constexpr double kFrom = -0.3;
  const double p = springProgress(120, 20, ms / kSecond);
  return {clamp01(p * 2), kFrom + (kDestinationTop - kFrom) * p};
}

PopIn targetPopIn(double ms) {
  // This spring overshoots to about 1.1, so the second value peaks near 1.03 and the third dips
  // just below 0 before both settle.
  const double p = springProgress(420, 24, ms / kSecond);
  return {clamp01(p), 0.7 + 0.3 * p, 12 * (1 - p)};
}

PopIn countdownPopIn(double ms) {
  // Shrinks from 1.6 and dips to about 0.93 before resting at 1.
  const double p = springProgress(300, 20, ms / kSecond);
  return {clamp01(p), 1.6 - 0.6 * p, 0};
}

double targetFloat(double ms) {
  return -4 * toAndFro(ms, 2000);
}

}  // namespace keystrel::games
