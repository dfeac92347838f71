/*
 * Looks up a game colour for the resolved theme in a compile-time table.
 */
#include "games/game_colours.h"

#include <array>

#include "shell/palette_table.h"

namespace keystrel::games {
namespace {

using shell::oklch;

constexpr std::array<shell::PaletteRow<GameColour>, kGameColourCount> kGameColours{{
    {GameColour::Ink, oklch(26, .032, 262), oklch(95, .01, 85)},
    {GameColour::Panel, oklch(99, .006, 85, .94), oklch(24, .02, 262, .94)},
    {GameColour::Flame, oklch(76, .15, 32), oklch(72, .14, 32)},
}};
// Stops the build when the rows leave the order of their keys, so a new colour goes in at its
// enumerator's place.
static_assert(shell::inKeyOrder(kGameColours));

}  // namespace

shell::Oklch paletteColour(GameColour colour, shell::ResolvedTheme theme) {
  return shell::colourIn(kGameColours, colour, theme);
}

}  // namespace keystrel::games
