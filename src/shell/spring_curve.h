#pragma once

namespace keystrel::shell {

// A damped spring: the pull towards its rest, the drag against moving, and the weight.
struct SpringShape {
  double stiffness = 170;
  double damping = 26;
  double mass = 1;
};

// Where a spring is, as its distance from rest and its speed (units per second).
struct SpringPoint {
  double offset = 0;
  double velocity = 0;
};

// The spring's point `seconds` after it was at `start`, solved exactly rather than stepped,
// so that it lands in the same place whatever the frame rate.
SpringPoint springPointAfter(const SpringShape& shape, const SpringPoint& start, double seconds);

// Close enough to rest to stop moving: within `precision` of it and barely moving.
bool springAtRest(const SpringPoint& point, double precision);

}  // namespace keystrel::shell
