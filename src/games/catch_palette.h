#pragma once

#include <cstddef>

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::games {

// The colours of the Catch the Letter garden and rabbit; its panels and ink are the games'
// shared colours.
enum class CatchColour {
  Sky,
  DeepSky,
  Cloud,
  FarHill,
  NearHill,
  Ground,
  DeepGround,
  Sun,
  Flower,
  FlowerAlt,
  Rabbit,
  RabbitShade,
  EarPink,
  Cheek,
  RabbitLine,
  Heart,
  Count
};
inline constexpr std::size_t kCatchColourCount = static_cast<std::size_t>(CatchColour::Count);

shell::Oklch paletteColour(CatchColour colour, shell::ResolvedTheme theme);

}  // namespace keystrel::games
