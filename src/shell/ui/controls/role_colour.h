#pragma once

#include <optional>

#include <QColor>

#include "shell/palette_roles.h"
#include "shell/resolved_theme.h"

namespace keystrel::shell::ui {

class Palette;

// A colour named by its role rather than its value, so style structs stay valid across
// themes: a role (or plain white), at an opacity, optionally darkened towards black.
struct RoleColour {
  std::optional<ColourRole> role;  // none and not white: nothing is drawn
  bool white = false;
  double opacity = 1.0;
  double darken = 0.0;  // share of black mixed in, in OKLab

  static constexpr RoleColour none() { return {}; }
  static constexpr RoleColour of(ColourRole role, double opacity = 1.0, double darken = 0.0) {
    return {role, false, opacity, darken};
  }
  static constexpr RoleColour plainWhite() { return {std::nullopt, true, 1.0, 0.0}; }

  bool isNone() const { return !role && !white; }
};

// A control's colours in each theme; it takes the set for the theme in use, so paint code
// never asks which theme that is.
template <typename Colours>
struct ThemedColours {
  Colours light;
  Colours dark;

  constexpr const Colours& in(ResolvedTheme theme) const {
    return theme == ResolvedTheme::Dark ? dark : light;
  }
};

// A disabled control is drawn at this opacity.
inline constexpr double kDisabledOpacity = 0.5;

// Transparent for none.
QColor resolve(const Palette& palette, const RoleColour& colour);

// Mixes black into a colour in OKLab, keeping its opacity.
QColor darkened(const QColor& colour, double amount);

}  // namespace keystrel::shell::ui
