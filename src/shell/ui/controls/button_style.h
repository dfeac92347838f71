#pragma once

#include <QFont>

#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

// The colours of one kind of button in one theme.
struct ButtonColours {
  RoleColour fill;
  RoleColour hoverFill;
  RoleColour edge;  // 1 px border
  RoleColour text;
};

// What kind of button it is: primary, outline, ghost or destructive.
using ButtonLook = ThemedColours<ButtonColours>;

// How big it is.
struct ButtonMetrics {
  int height = 32;
  int width = 0;  // 0: as wide as its contents
  TextStyle text{14.0, QFont::Medium};
  int paddingX = 10;
  int iconPx = 16;
  int gap = 8;  // between icon and text
  bool showsText = true;
  double radius = kRadiusLarge;
};

namespace button_colours {

inline constexpr ButtonColours kPrimary{
    RoleColour::of(ColourRole::Primary), RoleColour::of(ColourRole::Primary, 0.8),
    RoleColour::none(), RoleColour::of(ColourRole::PrimaryForeground)};
inline constexpr ButtonColours kOutlineLight{
    RoleColour::of(ColourRole::Background), RoleColour::of(ColourRole::Muted),
    RoleColour::of(ColourRole::Border), RoleColour::of(ColourRole::Foreground)};
inline constexpr ButtonColours kOutlineDark{
    RoleColour::of(ColourRole::Input, 0.3), RoleColour::of(ColourRole::Input, 0.5),
    RoleColour::of(ColourRole::Input), RoleColour::of(ColourRole::Foreground)};
inline constexpr ButtonColours kGhost{RoleColour::none(), RoleColour::of(ColourRole::Muted),
                                      RoleColour::none(), RoleColour::of(ColourRole::Foreground)};
inline constexpr ButtonColours kDestructive{RoleColour::of(ColourRole::Destructive),
                                            RoleColour::of(ColourRole::Destructive, 1.0, 0.1),
                                            RoleColour::none(), RoleColour::plainWhite()};

// An outline button shown held down, as the chosen one of a row of toggles.
inline constexpr ButtonColours kSelected{
    RoleColour::of(ColourRole::Accent), RoleColour::of(ColourRole::Accent),
    RoleColour::of(ColourRole::Foreground, 0.4), RoleColour::of(ColourRole::AccentForeground)};
}  // namespace button_colours

inline constexpr ButtonLook kPrimaryButton{button_colours::kPrimary, button_colours::kPrimary};
inline constexpr ButtonLook kOutlineButton{button_colours::kOutlineLight,
                                           button_colours::kOutlineDark};
inline constexpr ButtonLook kSelectedButton{button_colours::kSelected, button_colours::kSelected};
inline constexpr ButtonLook kGhostButton{button_colours::kGhost, button_colours::kGhost};
inline constexpr ButtonLook kDestructiveButton{button_colours::kDestructive,
                                               button_colours::kDestructive};

inline constexpr ButtonMetrics kStandardButton{};
inline constexpr ButtonMetrics kSmallButton{
    .text = {13.0, QFont::Medium}, .paddingX = 12, .gap = 6};
inline constexpr ButtonMetrics kLargeButton{
    .height = 44, .text = {15.0, QFont::Medium}, .paddingX = 20};
// Shows only its icon; its text becomes the accessible name and tooltip.
inline constexpr ButtonMetrics kIconButton{.width = 32, .paddingX = 0, .showsText = false};

}  // namespace keystrel::shell::ui
