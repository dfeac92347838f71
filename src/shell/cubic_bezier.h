#pragma once

namespace keystrel::shell {

// A CSS timing function: the curve from (0,0) to (1,1) through two control points.
struct CubicBezier {
  double x1 = 0.25;
  double y1 = 0.1;
  double x2 = 0.25;
  double y2 = 1.0;

  // Eased progress for linear progress t in 0..1.
  double operator()(double t) const;
};

inline constexpr CubicBezier kEase{0.25, 0.1, 0.25, 1.0};
inline constexpr CubicBezier kEaseOut{0.0, 0.0, 0.58, 1.0};
inline constexpr CubicBezier kEaseInOut{0.42, 0.0, 0.58, 1.0};

}  // namespace keystrel::shell
