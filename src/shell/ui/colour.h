#pragma once

#include <QColor>

#include "shell/colour_maths.h"
#include "shell/palette_roles.h"

namespace keystrel::shell::ui {

QColor toQColor(const Oklch& colour);
// Mixes two colours in OKLab: weight 0 gives `from`, 1 gives `to`.
QColor mixed(const QColor& from, const QColor& to, double weight);
// The colour with its opacity multiplied by `opacity` (an opaque colour ends at `opacity`).
QColor withOpacity(QColor colour, double opacity);
// One frame of a colour changing from `from` to `to` at `progress` (0 to 1), mixed in OKLab. A
// transparent end fades the other in or out rather than passing through its hidden colour, and
// an invalid `from` (nothing drawn yet) starts at `to`.
QColor tweened(const QColor& from, const QColor& to, double progress);

}  // namespace keystrel::shell::ui
