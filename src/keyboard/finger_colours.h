#pragma once

#include "keyboard/finger.h"
#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::keyboard {

// The colour that stands for a finger wherever a key, a swatch or a chart shows it.
shell::Oklch fingerColour(Finger finger, shell::ResolvedTheme theme);

// Text drawn on a finger-coloured fill.
shell::Oklch fingerForeground(shell::ResolvedTheme theme);

}  // namespace keystrel::keyboard
