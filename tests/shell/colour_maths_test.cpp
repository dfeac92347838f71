/*
 * Checks the colour conversions and easing curves as plain numbers, without a window. Palette
 * colours are converted to sRGB and held against hex values for both themes, mixing is checked at
 * its two end weights, and each curve is sampled for its ends and its direction. Colour channels
 * are compared with a small tolerance, while a colour defined by its opacity is compared exactly.
 */
#include "shell/colour_maths.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "shell/cubic_bezier.h"
#include "shell/palette_roles.h"

namespace keystrel::shell {
namespace {

// Expects '#' and six hex digits, and skips the first character unread. For "#3655d2" the shifts
// give 0x36, 0x55 and 0xd2, so red 54, green 85 and blue 210, with full opacity.
Srgb fromHex(const char* hex) {
  const long value = std::strtol(hex + 1, nullptr, 16);
  return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
          static_cast<int>(value & 0xff), 1.0};
}

// Allows one step of 255 per channel for rounding in the conversion. Opacity is not compared, so
// translucent colours need a check of their own.
void expectNear(const Srgb& actual, const Srgb& expected, const char* what) {
  EXPECT_LE(std::abs(actual.red - expected.red), 1) << what;
  EXPECT_LE(std::abs(actual.green - expected.green), 1) << what;
  EXPECT_LE(std::abs(actual.blue - expected.blue), 1) << what;
}

TEST(Palette, ConvertsToTheDesignedHexValues) {
  struct Case {
    ColourRole role;
    const char* light;
    const char* dark;  // nullptr where the dark value is white or black at an opacity
  };
  const Case cases[] = {
      {ColourRole::Background, "#f4f7f5", "#0e1116"},
      {ColourRole::Foreground, "#1a1e25", "#e7eaed"},
      {ColourRole::Card, "#fcfefd", "#161a20"},
      {ColourRole::Primary, "#3655d2", "#6f93fd"},
      {ColourRole::PrimaryForeground, "#fbfcfd", "#0c1019"},
      {ColourRole::Muted, "#eaeeeb", "#21252b"},
      {ColourRole::MutedForeground, "#5f656d", "#959aa1"},
      {ColourRole::Accent, "#e5eae6", "#272c33"},
      {ColourRole::AccentForeground, "#1e232b", "#eaedf1"},
      {ColourRole::Destructive, "#d22229", "#f55f5d"},
      {ColourRole::Success, "#198547", "#44bb78"},
      {ColourRole::Chart2, "#db4241", "#f6706a"},
      {ColourRole::Chart3, "#00918b", "#2abab3"},
      {ColourRole::Chart4, "#cb7e00", "#eea44c"},
      {ColourRole::Chart5, "#9e49b7", "#c375db"},
      {ColourRole::Star, "#d69718", "#f5b845"},
      {ColourRole::Border, "#dadedb", nullptr},
      {ColourRole::Input, "#dadedb", nullptr},
      {ColourRole::Well, "#eaeeea", "#070b0f"},
      {ColourRole::KeyFace, "#ffffff", "#22262c"},
      {ColourRole::KeyEdge, "#d1d6d2", "#12151b"},
      {ColourRole::KeyBorder, "#d7dbd8", nullptr},
      {ColourRole::KeyForeground, "#333840", "#d6d9de"},
      {ColourRole::KeyModifier, "#f0f3f1", "#191d22"},
      {ColourRole::KeyModifierForeground, "#70757b", "#848a90"},
  };
  for (const Case& c : cases) {
    expectNear(toSrgb(paletteColour(c.role, ResolvedTheme::Light)), fromHex(c.light), c.light);
    if (c.dark)
      expectNear(toSrgb(paletteColour(c.role, ResolvedTheme::Dark)), fromHex(c.dark), c.dark);
  }
  // Compared whole, because here the opacity of 0.095 is the point and expectNear() would not look
  // at it.
  const Srgb border = toSrgb(paletteColour(ColourRole::Border, ResolvedTheme::Dark));
  EXPECT_EQ(border, (Srgb{255, 255, 255, 0.095}));
}

TEST(ColourMaths, MixingInOklabRoundTrips) {
  const Srgb red{210, 34, 41, 1};
  const Oklab lab = fromSrgb(red);
  expectNear(toSrgb(lab), red, "round trip");
  // Weight 0 must return the first colour and weight 1 the second, which fixes the order of the
  // arguments.
  expectNear(toSrgb(mixOklab(lab, fromSrgb({255, 255, 255, 1}), 0.0)), red, "weight 0");
  expectNear(toSrgb(mixOklab(lab, fromSrgb({255, 255, 255, 1}), 1.0)), {255, 255, 255, 1},
             "weight 1");
}

TEST(Easing, CurvesRunFromZeroToOne) {
  for (const CubicBezier& curve : {kEase, kEaseOut, kEaseInOut}) {
    EXPECT_DOUBLE_EQ(curve(0), 0);
    EXPECT_DOUBLE_EQ(curve(1), 1);
    double previous = 0;
    // Samples every 0.05 from 0.05 to 1. An equal neighbour is accepted, a falling one is not, so
    // a curve that overshoots and comes back would fail.
    for (int i = 1; i <= 20; ++i) {
      const double value = curve(i / 20.0);
      EXPECT_GE(value, previous);
      previous = value;
    }
  }
  EXPECT_NEAR(kEaseInOut(0.5), 0.5, 1e-6);  // symmetric
  // The expected value is rounded to four places, hence the wider tolerance than for the symmetric
  // curve.
  EXPECT_NEAR(kEase(0.5), 0.8024, 1e-3);
}

}  // namespace
}  // namespace keystrel::shell
