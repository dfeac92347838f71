/*
 * Holds a light and a dark colour for each finger, and one pair of text colours for all the fills.
 * The finger's enum value is the index into the table, so the rows must keep the order of Finger.
 * A theme other than Dark gets the light colour.
 */
#include "keyboard/finger_colours.h"

#include <array>

namespace keystrel::keyboard {
namespace {

using shell::oklch;

// In the table a finger has the same hue in both themes, 190 for the left pinky, and the dark
// theme's colour is the lighter one.
struct FingerColours {
  shell::Oklch light;
  shell::Oklch dark;
};

// In the order of Finger.
constexpr std::array<FingerColours, kFingers.size()> kFingerColours{{
    {oklch(57.5, .125, 190), oklch(71.5, .115, 190)},  // left pinky
    {oklch(54.5, .165, 238), oklch(68.5, .145, 238)},  // left ring
    {oklch(54.5, .185, 278), oklch(67.5, .165, 278)},  // left middle
    {oklch(56.5, .185, 318), oklch(69.5, .165, 318)},  // left index
    {oklch(58.5, .185, 25), oklch(70.5, .165, 25)},    // right index
    {oklch(64.5, .145, 68), oklch(77.5, .135, 68)},    // right middle
    {oklch(57.5, .135, 112), oklch(72.5, .135, 112)},  // right ring
    {oklch(56.5, .125, 152), oklch(71.5, .125, 152)},  // right pinky
    {oklch(52.5, .045, 258), oklch(66.5, .038, 258)},  // thumb
}};

// Near-white text goes on the light theme's fills and near-black text on the dark theme's brighter
// ones. As the pair serves all the fingers, a changed fill must still contrast with it.
constexpr FingerColours kFingerForeground{oklch(99, .002, 250), oklch(17, .015, 260)};

}  // namespace

shell::Oklch fingerColour(Finger finger, shell::ResolvedTheme theme) {
  const FingerColours& colours = kFingerColours[static_cast<std::size_t>(finger)];
  return theme == shell::ResolvedTheme::Dark ? colours.dark : colours.light;
}

shell::Oklch fingerForeground(shell::ResolvedTheme theme) {
  return theme == shell::ResolvedTheme::Dark ? kFingerForeground.dark : kFingerForeground.light;
}

}  // namespace keystrel::keyboard
