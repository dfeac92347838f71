#pragma once

#include <QtGlobal>

namespace keystrel::shell {

// A colour as the design gives it: lightness 0..1, chroma, hue in degrees, opacity 0..1.
struct Oklch {
  double lightness = 0;
  double chroma = 0;
  double hue = 0;
  double alpha = 1;

  bool operator==(const Oklch&) const = default;
};

struct Oklab {
  double lightness = 0;
  double a = 0;
  double b = 0;
  double alpha = 1;
};

// sRGB channels 0..255 after rounding, opacity 0..1.
struct Srgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  double alpha = 1;

  bool operator==(const Srgb&) const = default;
};

Oklab toOklab(const Oklch& colour);
// Channels outside the sRGB gamut are clipped.
Srgb toSrgb(const Oklab& colour);
Srgb toSrgb(const Oklch& colour);
Oklab fromSrgb(const Srgb& colour);

// Mixes in OKLab, weight 0 giving `from` and 1 giving `to`.
Oklab mixOklab(const Oklab& from, const Oklab& to, double weight);

constexpr Oklch oklch(double lightnessPercent, double chroma, double hue, double alpha = 1) {
  return {lightnessPercent / 100.0, chroma, hue, alpha};
}

}  // namespace keystrel::shell
