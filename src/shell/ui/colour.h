#pragma once

#include <QColor>

#include "shell/colour_maths.h"
#include "shell/palette_roles.h"

namespace keystrel::shell::ui {

QColor toQColor(const Oklch& colour);
QColor paletteQColor(ColourRole role, ResolvedTheme theme);

}  // namespace keystrel::shell::ui
