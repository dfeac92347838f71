#pragma once

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::games {

// The colours of Rocket Typing's space; only the background differs between the themes.
enum class SpaceColour {
  SpaceTop,
  SpaceBottom,
  Star,
  DimStar,
  Sky,
  Cloud,
  Moon,
  MoonShade,
  Mars,
  MarsShade,
  Saturn,
  Ring,
  Nebula,
  Gate,
  Body,
  BodyShade,
  Accent,
  Window,
  Line,
  Flame,
  FlameCore,
  Count
};

inline constexpr std::size_t kSpaceColourCount = static_cast<std::size_t>(SpaceColour::Count);

shell::Oklch paletteColour(SpaceColour colour, shell::ResolvedTheme theme);

}  // namespace keystrel::games
