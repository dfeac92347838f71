/*
 * Keeps one colour per theme for each item of the space scene in a constant table and finds it by
 * key and theme. Only the two background rows hold two different colours; the other rows repeat
 * one through a small helper. The table is built and checked at compile time, so a lookup needs no
 * set-up and changes no state.
 */
#include "games/rocket_space_palette.h"

#include <array>

#include "shell/palette_table.h"

namespace keystrel::games {
namespace {

using shell::oklch;
using shell::PaletteRow;

// A colour shared by both themes.
constexpr PaletteRow<SpaceColour> both(SpaceColour key, shell::Oklch colour) {
  return {key, colour, colour};
}

// Rows follow the order of the enum. A new colour needs an entry before Count and a row at the
// same place here.
constexpr std::array<PaletteRow<SpaceColour>, kSpaceColourCount> kSpace{{
    {SpaceColour::SpaceTop, oklch(30, .05, 262), oklch(26, .045, 262)},
    {SpaceColour::SpaceBottom, oklch(17, .035, 268), oklch(14, .03, 268)},
    both(SpaceColour::Star, oklch(97, .01, 90)),
    both(SpaceColour::DimStar, oklch(78, .02, 250)),
    both(SpaceColour::Sky, oklch(72, .1, 235)),
    both(SpaceColour::Cloud, oklch(96, .006, 240)),
    both(SpaceColour::Moon, oklch(88, .012, 90)),
    both(SpaceColour::MoonShade, oklch(74, .015, 90)),
    both(SpaceColour::Mars, oklch(64, .16, 40)),
    both(SpaceColour::MarsShade, oklch(52, .14, 38)),
    both(SpaceColour::Saturn, oklch(84, .09, 85)),
    both(SpaceColour::Ring, oklch(92, .05, 85)),
    both(SpaceColour::Nebula, oklch(55, .07, 200, .22)),
    both(SpaceColour::Gate, oklch(85, .12, 80)),
    both(SpaceColour::Body, oklch(96, .008, 90)),
    both(SpaceColour::BodyShade, oklch(84, .014, 262)),
    both(SpaceColour::Accent, oklch(66, .19, 28)),
    both(SpaceColour::Window, oklch(78, .1, 230)),
    both(SpaceColour::Line, oklch(30, .03, 262)),
    both(SpaceColour::Flame, oklch(80, .16, 65)),
    both(SpaceColour::FlameCore, oklch(95, .12, 95)),
}};
// Stops the build when the rows and the enum no longer run in step.
static_assert(shell::inKeyOrder(kSpace));

}  // namespace

shell::Oklch paletteColour(SpaceColour colour, shell::ResolvedTheme theme) {
  return shell::colourIn(kSpace, colour, theme);
}

}  // namespace keystrel::games
