/*
 * Converts colours between OKLCH, OKLab and gamma-encoded sRGB bytes, and blends them in OKLab. On
 * the way out a colour passes through toOklab, the cubed l, m and s, a matrix to linear light,
 * then toByte; fromSrgb runs the same chain backwards, with cube roots in place of cubes. The
 * functions keep no state.
 */
#include "shell/colour_maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keystrel::shell {
namespace {

double toGamma(double linear) {
  // Colours outside the gamut give channels below 0 or above 1; clamping first keeps the byte
  // within 0..255.
  const double c = std::clamp(linear, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double toLinear(double gamma) {
  return gamma <= 0.04045 ? gamma / 12.92 : std::pow((gamma + 0.055) / 1.055, 2.4);
}

// Rounds to the nearest byte after the gamma step: linear 0.5 becomes about 0.7354, times 255 is
// 187.5 and a little more, so 188.
int toByte(double channel) {
  return static_cast<int>(std::lround(toGamma(channel) * 255.0));
}

}  // namespace

Oklab toOklab(const Oklch& colour) {
  // The hue needs no wrapping to 0..360, since sine and cosine repeat. Hue 90 puts practically all
  // the chroma on b.
  const double radians = colour.hue * std::numbers::pi / 180.0;
  return {colour.lightness, colour.chroma * std::cos(radians), colour.chroma * std::sin(radians),
          colour.alpha};
}

Srgb toSrgb(const Oklab& colour) {
  const double l_ = colour.lightness + 0.3963377774 * colour.a + 0.2158037573 * colour.b;
  const double m_ = colour.lightness - 0.1055613458 * colour.a - 0.0638541728 * colour.b;
  const double s_ = colour.lightness - 0.0894841775 * colour.a - 1.2914855480 * colour.b;
  const double l = l_ * l_ * l_;
  const double m = m_ * m_ * m_;
  const double s = s_ * s_ * s_;
  return {toByte(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          toByte(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          toByte(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s),
          std::clamp(colour.alpha, 0.0, 1.0)};
}

Srgb toSrgb(const Oklch& colour) {
  return toSrgb(toOklab(colour));
}

Oklab fromSrgb(const Srgb& colour) {
  const double r = toLinear(colour.red / 255.0);
  const double g = toLinear(colour.green / 255.0);
  const double b = toLinear(colour.blue / 255.0);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s, colour.alpha};
}

Oklab mixOklab(const Oklab& from, const Oklab& to, double weight) {
  // The weight is not clamped, so one outside 0..1 runs past the end colours.
  const auto lerp = [weight](double a, double b) { return a + (b - a) * weight; };
  return {lerp(from.lightness, to.lightness), lerp(from.a, to.a), lerp(from.b, to.b),
          lerp(from.alpha, to.alpha)};
}

}  // namespace keystrel::shell
