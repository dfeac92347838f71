/*
 * Holds the light and dark colours of the interface roles, the fingers and the typing marks, and
 * looks them up by theme. Each table is indexed directly by its enum value, so row order is part
 * of the data and is checked during compilation. The three paletteColour overloads differ only in
 * the table they read.
 */
#include "shell/palette_roles.h"

#include "keyboard/finger.h"
#include "shell/palette_table.h"

namespace keystrel::shell {
namespace {

using keyboard::Finger;

constexpr Oklch kWhite = oklch(100, 0, 0);
// The dark theme uses this for Border, Input and KeyBorder: being translucent, these lines take
// part of their tone from what is painted beneath them.
constexpr Oklch white(double alpha) {
  return oklch(100, 0, 0, alpha);
}
constexpr Oklch black(double alpha) {
  return oklch(0, 0, 0, alpha);
}

// Each row gives the key, the light colour, then the dark one. Lightness is written in percent and
// stored as a fraction, so 97.3 becomes 0.973; a fourth number is the opacity, 1 if left out.
constexpr std::array<PaletteRow<ColourRole>, kColourRoleCount> kRoles{{
    {ColourRole::Background, oklch(97.3, .0035, 150), oklch(17.8, .012, 258)},
    {ColourRole::Foreground, oklch(23.5, .015, 258), oklch(93.5, .006, 250)},
    {ColourRole::Card, oklch(99.5, .002, 150), oklch(21.8, .013, 258)},
    {ColourRole::Primary, oklch(50.5, .196, 268), oklch(68.5, .162, 268)},
    {ColourRole::PrimaryForeground, oklch(99, .002, 250), oklch(17.5, .02, 266)},
    {ColourRole::Muted, oklch(94.5, .005, 152), oklch(26.2, .013, 258)},
    {ColourRole::MutedForeground, oklch(50.5, .014, 252), oklch(68.5, .012, 252)},
    {ColourRole::Accent, oklch(93.2, .008, 152), oklch(29.2, .015, 258)},
    {ColourRole::AccentForeground, oklch(25.5, .016, 258), oklch(94.5, .006, 250)},
    {ColourRole::Destructive, oklch(55.6, .208, 26), oklch(67.8, .185, 24)},
    {ColourRole::Success, oklch(54.5, .134, 152), oklch(70.8, .145, 155)},
    {ColourRole::Chart2, oklch(60, .19, 25), oklch(70.5, .165, 25)},
    {ColourRole::Chart3, oklch(58, .13, 190), oklch(71.5, .115, 190)},
    {ColourRole::Chart4, oklch(66, .145, 68), oklch(77.5, .135, 68)},
    {ColourRole::Chart5, oklch(56, .18, 318), oklch(68.5, .165, 318)},
    {ColourRole::Star, oklch(72, .145, 78), oklch(82, .145, 80)},
    {ColourRole::Border, oklch(89.8, .006, 152), white(.095)},
    {ColourRole::Input, oklch(89.8, .006, 152), white(.13)},
    {ColourRole::Well, oklch(94.4, .006, 152), oklch(14.6, .012, 258)},
    {ColourRole::WellShadow, oklch(42, .02, 255, .09), black(.38)},
    {ColourRole::KeyFace, kWhite, oklch(26.8, .013, 258)},
    {ColourRole::KeyEdge, oklch(87.2, .008, 152), oklch(19.6, .012, 258)},
    {ColourRole::KeyBorder, oklch(88.8, .007, 152), white(.08)},
    {ColourRole::KeyForeground, oklch(34, .016, 258), oklch(88.5, .007, 250)},
    {ColourRole::KeyModifier, oklch(96.2, .004, 152), oklch(22.8, .012, 258)},
    {ColourRole::KeyModifierForeground, oklch(56, .012, 252), oklch(63, .012, 252)},
    {ColourRole::FingerForeground, oklch(99, .002, 250), oklch(17, .015, 260)},
}};
// Catches swapped rows and forgotten ones. A new role enlarges the array through Count, and a row
// left out is filled with zeros, so its key reads as Background and no longer matches its index.
static_assert(inKeyOrder(kRoles));

// Some dark values equal chart roles, such as LeftPinky and Chart3, or RightIndex and Chart2. They
// are separate entries, so changing one leaves the other as it was.
constexpr std::array<PaletteRow<Finger>, keyboard::kFingers.size()> kFingerColours{{
    {Finger::LeftPinky, oklch(57.5, .125, 190), oklch(71.5, .115, 190)},
    {Finger::LeftRing, oklch(54.5, .165, 238), oklch(68.5, .145, 238)},
    {Finger::LeftMiddle, oklch(54.5, .185, 278), oklch(67.5, .165, 278)},
    {Finger::LeftIndex, oklch(56.5, .185, 318), oklch(69.5, .165, 318)},
    {Finger::RightIndex, oklch(58.5, .185, 25), oklch(70.5, .165, 25)},
    {Finger::RightMiddle, oklch(64.5, .145, 68), oklch(77.5, .135, 68)},
    {Finger::RightRing, oklch(57.5, .135, 112), oklch(72.5, .135, 112)},
    {Finger::RightPinky, oklch(56.5, .125, 152), oklch(71.5, .125, 152)},
    {Finger::Thumb, oklch(52.5, .045, 258), oklch(66.5, .038, 258)},
}};
static_assert(inKeyOrder(kFingerColours));

// IncorrectTint is translucent so that what lies under it shows through. In the light theme it is
// the Destructive colour at 0.13 opacity; in the dark theme it has a colour of its own.
constexpr std::array<PaletteRow<MarkRole>, kMarkRoleCount> kMarks{{
    {MarkRole::Pending, oklch(52.4, .012, 252), oklch(64.1, .014, 254)},
    {MarkRole::Correct, oklch(28.5, .016, 258), oklch(92.5, .007, 250)},
    {MarkRole::Incorrect, oklch(50.2, .204, 26), oklch(73.1, .165, 24)},
    {MarkRole::IncorrectTint, oklch(55.6, .208, 26, .13), oklch(70.8, .175, 24, .18)},
}};
static_assert(inKeyOrder(kMarks));

}  // namespace

// Count is not a role: its value is one past the last row, so it must not be passed. The same
// holds for MarkRole.
Oklch paletteColour(ColourRole role, ResolvedTheme theme) {
  return colourIn(kRoles, role, theme);
}

Oklch paletteColour(Finger finger, ResolvedTheme theme) {
  return colourIn(kFingerColours, finger, theme);
}

Oklch paletteColour(MarkRole mark, ResolvedTheme theme) {
  return colourIn(kMarks, mark, theme);
}

}  // namespace keystrel::shell
