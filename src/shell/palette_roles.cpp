#include "shell/palette_roles.h"

#include <array>

namespace keystrel::shell {
namespace {

struct RoleValues {
  Oklch light;
  Oklch dark;
};

constexpr Oklch kWhite = oklch(100, 0, 0);
constexpr Oklch white(double alpha) {
  return oklch(100, 0, 0, alpha);
}
constexpr Oklch black(double alpha) {
  return oklch(0, 0, 0, alpha);
}

// In the order of ColourRole.
constexpr std::array<RoleValues, static_cast<int>(ColourRole::Count)> kPalette{{
    {oklch(97.3, .0035, 150), oklch(17.8, .012, 258)},  // background
    {oklch(23.5, .015, 258), oklch(93.5, .006, 250)},   // foreground
    {oklch(99.5, .002, 150), oklch(21.8, .013, 258)},   // card
    {oklch(50.5, .196, 268), oklch(68.5, .162, 268)},   // primary
    {oklch(99, .002, 250), oklch(17.5, .02, 266)},      // primary-foreground
    {oklch(94.5, .005, 152), oklch(26.2, .013, 258)},   // muted
    {oklch(50.5, .014, 252), oklch(68.5, .012, 252)},   // muted-foreground
    {oklch(93.2, .008, 152), oklch(29.2, .015, 258)},   // accent
    {oklch(25.5, .016, 258), oklch(94.5, .006, 250)},   // accent-foreground
    {oklch(55.6, .208, 26), oklch(67.8, .185, 24)},     // destructive
    {oklch(54.5, .134, 152), oklch(70.8, .145, 155)},   // success
    {oklch(60, .19, 25), oklch(70.5, .165, 25)},        // chart-2
    {oklch(58, .13, 190), oklch(71.5, .115, 190)},      // chart-3
    {oklch(66, .145, 68), oklch(77.5, .135, 68)},       // chart-4
    {oklch(56, .18, 318), oklch(68.5, .165, 318)},      // chart-5
    {oklch(72, .145, 78), oklch(82, .145, 80)},         // star
    {oklch(89.8, .006, 152), white(.095)},              // border
    {oklch(89.8, .006, 152), white(.13)},               // input
    {oklch(94.4, .006, 152), oklch(14.6, .012, 258)},   // well
    {oklch(42, .02, 255, .09), black(.38)},             // well-shadow
    {kWhite, oklch(26.8, .013, 258)},                   // key-face
    {oklch(87.2, .008, 152), oklch(19.6, .012, 258)},   // key-edge
    {oklch(88.8, .007, 152), white(.08)},               // key-border
    {oklch(34, .016, 258), oklch(88.5, .007, 250)},     // key-foreground
    {oklch(96.2, .004, 152), oklch(22.8, .012, 258)},   // key-modifier
    {oklch(56, .012, 252), oklch(63, .012, 252)},       // key-modifier-foreground
}};

}  // namespace

Oklch paletteColour(ColourRole role, ResolvedTheme theme) {
  const RoleValues& values = kPalette[static_cast<int>(role)];
  return theme == ResolvedTheme::Dark ? values.dark : values.light;
}

}  // namespace keystrel::shell
