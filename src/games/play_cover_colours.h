#pragma once

#include <cstddef>

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::games {

// The colours of the two games' cover drawings on the Play screen: the garden and space.
enum class PlayCoverColour {
  Sky,
  DeepSky,
  Cloud,
  FarHill,
  NearHill,
  Ground,
  DeepGround,
  Sun,
  Rabbit,
  RabbitShade,
  EarPink,
  Cheek,
  RabbitLine,
  SpaceTop,
  SpaceBottom,
  Star,
  DimStar,
  Moon,
  MoonShade,
  Saturn,
  SaturnRing,
  SaturnBand,
  RocketBody,
  RocketShade,
  RocketAccent,
  RocketWindow,
  RocketLine,
  Flame,
  FlameCore,
  Count
};

shell::Oklch paletteColour(PlayCoverColour colour, shell::ResolvedTheme theme);

}  // namespace keystrel::games
