/*
 * Gives the cover drawings their colours from one constant table, which has a row per key and a
 * colour for each of the two themes. A lookup passes the table, the key and the theme on to the
 * shared palette code. The table takes its size and its order from the enumeration, so the two
 * have to be edited together.
 */
#include "games/play_cover_colours.h"

#include <array>

#include "shell/palette_table.h"

namespace keystrel::games {
namespace {

using C = PlayCoverColour;
using shell::oklch;

// Count closes the enumeration, so its value is the number of real colours; a new key belongs
// before it.
constexpr std::size_t kCount = static_cast<std::size_t>(C::Count);

// Space keeps its colours in both themes but for its background.
constexpr shell::PaletteRow<C> same(C key, shell::Oklch colour) {
  return {key, colour, colour};
}

// Rows follow the order of the enumeration, and more rows than it has keys will not compile.
constexpr std::array<shell::PaletteRow<C>, kCount> kCoverColours{{
    {C::Sky, oklch(95.5, .028, 228), oklch(32, .06, 262)},
    {C::DeepSky, oklch(90.5, .05, 232), oklch(25, .06, 268)},
    {C::Cloud, oklch(99, .004, 228), oklch(55, .04, 262)},
    {C::FarHill, oklch(88, .06, 142), oklch(36, .06, 150)},
    {C::NearHill, oklch(80, .1, 142), oklch(42, .08, 148)},
    {C::Ground, oklch(70, .14, 142), oklch(48, .11, 145)},
    {C::DeepGround, oklch(58, .13, 142), oklch(40, .1, 145)},
    {C::Sun, oklch(90, .13, 92), oklch(92, .1, 92)},
    {C::Rabbit, oklch(98.5, .012, 85), oklch(96, .012, 85)},
    {C::RabbitShade, oklch(93, .02, 80), oklch(88, .02, 80)},
    {C::EarPink, oklch(87, .085, 8), oklch(82, .09, 8)},
    {C::Cheek, oklch(88, .08, 15), oklch(84, .08, 15)},
    {C::RabbitLine, oklch(34, .03, 258), oklch(28, .03, 258)},
    {C::SpaceTop, oklch(30, .05, 262), oklch(26, .045, 262)},
    {C::SpaceBottom, oklch(17, .035, 268), oklch(14, .03, 268)},
    same(C::Star, oklch(97, .01, 90)),
    same(C::DimStar, oklch(78, .02, 250)),
    same(C::Moon, oklch(88, .012, 90)),
    same(C::MoonShade, oklch(74, .015, 90)),
    same(C::Saturn, oklch(84, .09, 85)),
    same(C::SaturnRing, oklch(92, .05, 85)),
    same(C::SaturnBand, oklch(52, .14, 38)),
    same(C::RocketBody, oklch(96, .008, 90)),
    same(C::RocketShade, oklch(84, .014, 262)),
    same(C::RocketAccent, oklch(66, .19, 28)),
    same(C::RocketWindow, oklch(78, .1, 230)),
    same(C::RocketLine, oklch(30, .03, 262)),
    same(C::Flame, oklch(80, .16, 65)),
    same(C::FlameCore, oklch(95, .12, 95)),
}};
// Stops the build if the rows leave the key order, so two swapped rows are caught here and not on
// screen.
static_assert(shell::inKeyOrder(kCoverColours));

}  // namespace

shell::Oklch paletteColour(PlayCoverColour colour, shell::ResolvedTheme theme) {
  return shell::colourIn(kCoverColours, colour, theme);
}

}  // namespace keystrel::games
