#pragma once

#include <cstddef>

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::games {

// The colours both games paint their panels, pills and chips with.
enum class GameColour {
  Ink,    // text on panels and pills, the backdrop tint, chips of letters off the layout
  Panel,  // panels, pills, the streak pill, the chip row
  Flame,  // the streak flame
  Count
};

inline constexpr std::size_t kGameColourCount = static_cast<std::size_t>(GameColour::Count);

shell::Oklch paletteColour(GameColour colour, shell::ResolvedTheme theme);

}  // namespace keystrel::games
