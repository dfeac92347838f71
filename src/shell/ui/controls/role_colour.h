#pragma once

#include <optional>

#include <QColor>

#include "shell/palette_roles.h"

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

// Transparent for none.
QColor resolve(const Palette& palette, const RoleColour& colour);

// Mixes black into a colour in OKLab, keeping its opacity.
QColor darkened(const QColor& colour, double amount);

}  // namespace keystrel::shell::ui
