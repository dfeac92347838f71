#pragma once

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::shell {

// Every colour role of the interface; painting code names roles, never literal colours.
enum class ColourRole {
  Background,
  Foreground,
  Card,
  Primary,
  PrimaryForeground,
  Muted,
  MutedForeground,
  Accent,
  AccentForeground,
  Destructive,
  Success,
  Chart2,
  Chart3,
  Chart4,
  Chart5,
  Star,
  Border,
  Input,
  Well,
  WellShadow,
  KeyFace,
  KeyEdge,
  KeyBorder,
  KeyForeground,
  KeyModifier,
  KeyModifierForeground,
  Count
};

// Roles that share a value with another.
inline constexpr ColourRole kRingRole = ColourRole::Primary;
inline constexpr ColourRole kChart1Role = ColourRole::Primary;

Oklch paletteColour(ColourRole role, ResolvedTheme theme);

}  // namespace keystrel::shell
