#pragma once

#include <optional>

#include <QColor>

#include "keyboard/finger.h"
#include "shell/palette_roles.h"
#include "shell/ui/controls/role_colour.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// One colour of a hand drawing, named by where it comes from: a theme role, plain white or the
// finger's own colour, at an opacity and darkened towards black, or mixed into a role.
struct HandTint {
  enum class Base { Role, White, Finger };
  Base base = Base::Role;
  shell::ColourRole role = shell::ColourRole::KeyFace;
  double opacity = 1.0;
  double darken = 0.0;                    // share of black mixed in
  std::optional<shell::ColourRole> into;  // the role this colour is mixed into, at `share`
  double share = 1.0;

  static constexpr HandTint of(shell::ColourRole role, double opacity = 1.0) {
    return {Base::Role, role, opacity, 0.0, std::nullopt, 1.0};
  }
  static constexpr HandTint white(double opacity) {
    return {Base::White, shell::ColourRole::KeyFace, opacity, 0.0, std::nullopt, 1.0};
  }
  static constexpr HandTint finger(double opacity = 1.0, double darken = 0.0) {
    return {Base::Finger, shell::ColourRole::KeyFace, opacity, darken, std::nullopt, 1.0};
  }
  static constexpr HandTint fingerMixedInto(shell::ColourRole role, double share) {
    return {Base::Finger, shell::ColourRole::KeyFace, 1.0, 0.0, role, share};
  }
};

// A finger's own colour needs the finger; without one it is transparent.
QColor resolve(const shell::ui::Palette& palette, const HandTint& tint,
               std::optional<Finger> finger = std::nullopt);

// How a finger of one role is drawn.
struct FingerColours {
  HandTint fill;
  HandTint outline;
  HandTint nail;
  bool glow = false;  // a soft shadow in its fill colour
};

struct HandColours {
  FingerColours active;     // the finger to use: in its colour, raised
  FingerColours secondary;  // the finger that holds a modifier for it
  FingerColours other;
  HandTint palmFill;
  HandTint palmOutline;
};

struct HandStyle {
  shell::ui::ThemedColours<HandColours> colours;
};

namespace hand_colours {
using shell::ColourRole;
inline constexpr HandColours kPlain{
    {HandTint::finger(), HandTint::finger(1.0, 0.3), HandTint::white(0.82), true},
    {HandTint::fingerMixedInto(ColourRole::KeyFace, 0.3), HandTint::finger(0.7),
     HandTint::finger(0.6)},
    {HandTint::of(ColourRole::KeyFace), HandTint::of(ColourRole::KeyBorder),
     HandTint::of(ColourRole::KeyForeground, 0.12)},
    HandTint::of(ColourRole::KeyFace),
    HandTint::of(ColourRole::KeyBorder),
};
}  // namespace hand_colours

inline constexpr HandStyle kHandStyle{{hand_colours::kPlain, hand_colours::kPlain}};

}  // namespace keystrel::keyboard::ui
