#pragma once

#include <QRect>

#include "shell/palette_roles.h"

class QPainter;

namespace keystrel::shell::ui {

class Palette;

// A rounded surface with a 1 px border, as cards, menus and panels are drawn.
void paintCard(QPainter& painter, const QRect& rect, const Palette& palette, double radius,
               ColourRole fill = ColourRole::Card);

}  // namespace keystrel::shell::ui
