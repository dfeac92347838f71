#pragma once

namespace keystrel::shell {

// A spring's character: stiffness, damping and mass, as motion designers give them.
struct SpringParams {
  double stiffness = 100;
  double damping = 10;
  double mass = 1;
};

// Where a value on a spring is and how fast it moves (units per second).
struct SpringSample {
  double value = 0;
  double velocity = 0;
};

// One spring movement as a closed form of the time since it began, so that a drawing can ask
// for any moment without stepping: from `from` with `velocity` towards `to`.
struct SpringCurve {
  double from = 0;
  double to = 0;
  double velocity = 0;  // at the start, units per second
  SpringParams params;

  SpringSample at(double seconds) const;
  // Within `tolerance` of the end and moving slower than ten tolerances a second.
  bool isAtRest(double seconds, double tolerance) const;
};

}  // namespace keystrel::shell
