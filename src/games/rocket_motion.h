#pragma once

#include <QList>

#include "games/rocket_flight.h"

namespace keystrel::games {

// The rocket's speed, from idle to flat out; it drives the star field and the flame.
inline constexpr double kIdleSpeed = 0.2;
inline constexpr double kTopSpeed = 1;
// A frame longer than this is taken as this long, so a stalled window does not jump.
inline constexpr double kLongestFrameSeconds = 0.1;

// The speed after `seconds` without a keystroke: it settles back towards idle, faster at a
// higher pace.
double settledSpeed(double speed, double pace, double seconds);
// The star field's scroll position after `seconds` at `speed`.
double scrolledBy(double scroll, double speed, double seconds);
// The speed right after one of the engine's pulses.
double pulsedSpeed(double speed, RocketPulseKind kind);
// The flame's length (1 is the drawing's own) and the exhaust's opacity at `speed`.
double flameLength(double speed);
double exhaustOpacity(double speed);

// Where the rocket is drawn off its resting place.
struct RocketPose {
  double lift = 0;     // px, upwards negative
  double tilt = 0;     // degrees
  double stretch = 1;  // vertical scale

  bool operator==(const RocketPose&) const = default;
};

// The movement a pulse sets off, `ms` after it; `areaHeight` is the play area's height, 0 when
// not known yet. Rest once the movement is over, except after the arrival, which stays up.
RocketPose pulsePose(RocketPulseKind kind, double ms, double areaHeight);
// How long a pulse's movement lasts (the arrival's until its spring is at rest).
double pulseMovementMs(RocketPulseKind kind);
// The slow hover the rocket makes on its own, at `ms` on the frame clock.
RocketPose hoverPose(double ms);

// A spring's way from 0 to 1, `seconds` after it was let go (unit mass).
double springProgress(double stiffness, double damping, double seconds);
// When that spring can be taken as at rest.
double springSettleSeconds(double stiffness, double damping);

// A value that eases to and fro between 0 and 1, `halfMs` each way, starting at 0.
double toAndFro(double ms, double halfMs);

// One star of a layer, placed in a field of unit width and unit height (one copy of the field).
struct SpaceStar {
  double x = 0;     // 0 to 1 across
  double y = 0;     // 0 to 1 down
  double size = 0;  // px
  double opacity = 1;
};

struct StarLayerSpec {
  int seed = 0;
  int count = 0;
  double minSize = 0;
  double maxSize = 0;
  double scrollFactor = 0;
  bool twinkles = false;
};
inline constexpr StarLayerSpec kFarStars{11, 26, 1.5, 2.5, 0.35, false};
inline constexpr StarLayerSpec kNearStars{29, 12, 2.5, 4, 0.8, true};

QList<SpaceStar> starLayer(const StarLayerSpec& layer);
// How far a layer is moved up, as a share of the field (twice the play area's height).
double starLayerShift(double scroll, double scrollFactor);

// A twinkling star's look `ms` into the frame clock.
struct Twinkle {
  double opacity = 1;
  double scale = 1;
};
Twinkle starTwinkle(int index, double ms);
// The flame core's flicker: its opacity and its width scale.
Twinkle flameFlicker(double ms);

// One of the three exhaust puffs, `ms` into the frame clock.
struct ExhaustPuff {
  double opacity = 0;
  double scale = 0.5;
  double sink = 0;  // px down
};
inline constexpr int kExhaustPuffs = 3;
ExhaustPuff exhaustPuff(int index, double ms);

// A checkpoint planet on its way, `ms` after the pass appeared.
struct PassPlacement {
  double opacity = 1;
  double top = 0;  // share of the play area's height
};
PassPlacement gateSweep(double ms);
PassPlacement destinationArrival(double ms);
inline constexpr double kDestinationTop = 0.18;

// A target or the countdown popping in, `ms` after it appeared.
struct PopIn {
  double opacity = 1;
  double scale = 1;
  double drop = 0;  // px down
};
PopIn targetPopIn(double ms);
PopIn countdownPopIn(double ms);
// The target's float, px (upwards negative).
double targetFloat(double ms);

}  // namespace keystrel::games
