/*
 * Gives the garden and the rabbit their colours, as a fixed table with two colours to a row. A
 * lookup passes the table, the colour's key and the resolved theme to the shared palette code,
 * which picks between the two.
 */
#include "games/catch_palette.h"

#include <array>

#include "shell/palette_table.h"

namespace keystrel::games {
namespace {

using shell::oklch;
using shell::PaletteRow;

// The size comes from the enum's Count, so a new colour needs both an enumerator and a row in the
// same place. The numbers are lightness in percent, chroma and hue in degrees.
constexpr std::array<PaletteRow<CatchColour>, kCatchColourCount> kCatchColours{{
    {CatchColour::Sky, oklch(95.5, .028, 228), oklch(32, .06, 262)},
    {CatchColour::DeepSky, oklch(90.5, .05, 232), oklch(25, .06, 268)},
    {CatchColour::Cloud, oklch(99, .004, 228), oklch(55, .04, 262)},
    {CatchColour::FarHill, oklch(88, .06, 142), oklch(36, .06, 150)},
    {CatchColour::NearHill, oklch(80, .1, 142), oklch(42, .08, 148)},
    {CatchColour::Ground, oklch(70, .14, 142), oklch(48, .11, 145)},
    {CatchColour::DeepGround, oklch(58, .13, 142), oklch(40, .1, 145)},
    {CatchColour::Sun, oklch(90, .13, 92), oklch(92, .1, 92)},
    {CatchColour::Flower, oklch(76, .15, 32), oklch(72, .14, 32)},
    {CatchColour::FlowerAlt, oklch(86, .12, 85), oklch(84, .12, 85)},
    {CatchColour::Rabbit, oklch(98.5, .012, 85), oklch(96, .012, 85)},
    {CatchColour::RabbitShade, oklch(93, .02, 80), oklch(88, .02, 80)},
    {CatchColour::EarPink, oklch(87, .085, 8), oklch(82, .09, 8)},
    {CatchColour::Cheek, oklch(88, .08, 15), oklch(84, .08, 15)},
    {CatchColour::RabbitLine, oklch(34, .03, 258), oklch(28, .03, 258)},
    {CatchColour::Heart, oklch(68, .19, 20), oklch(72, .18, 20)},
}};
// Checked while compiling, so a row out of step with the enum stops the build instead of showing a
// wrong colour.
static_assert(shell::inKeyOrder(kCatchColours));

}  // namespace

shell::Oklch paletteColour(CatchColour colour, shell::ResolvedTheme theme) {
  return shell::colourIn(kCatchColours, colour, theme);
}

}  // namespace keystrel::games
