#pragma once

#include <cstddef>

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::keyboard {
enum class Finger;
}  // namespace keystrel::keyboard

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
  FingerForeground,  // text on a finger's colour
  Count
};

// The colours of typed characters; the caret takes the primary role.
enum class MarkRole { Pending, Correct, Incorrect, IncorrectTint, Count };

inline constexpr std::size_t kColourRoleCount = static_cast<std::size_t>(ColourRole::Count);
inline constexpr std::size_t kMarkRoleCount = static_cast<std::size_t>(MarkRole::Count);

// Roles that share a value with another.
inline constexpr ColourRole kRingRole = ColourRole::Primary;
inline constexpr ColourRole kChart1Role = ColourRole::Primary;

Oklch paletteColour(ColourRole role, ResolvedTheme theme);
// The colour that stands for a finger wherever a key, a swatch or a chart shows it.
Oklch paletteColour(keyboard::Finger finger, ResolvedTheme theme);
Oklch paletteColour(MarkRole mark, ResolvedTheme theme);

}  // namespace keystrel::shell
