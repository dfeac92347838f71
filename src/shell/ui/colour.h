#pragma once

#include <QColor>

#include "shell/colour_maths.h"
#include "shell/palette_roles.h"

namespace keystrel::shell::ui {

QColor toQColor(const Oklch& colour);
// Mixes two colours in OKLab: weight 0 gives `from`, 1 gives `to`.
QColor mixed(const QColor& from, const QColor& to, double weight);

}  // namespace keystrel::shell::ui
