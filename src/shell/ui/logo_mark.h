#pragma once

#include <QRectF>

class QPainter;

namespace keystrel::shell::ui {

class Palette;

// The key with an upright caret: drawn on a 32 × 32 grid scaled into `box`.
void paintLogoMark(QPainter& painter, const QRectF& box, const Palette& palette);

}  // namespace keystrel::shell::ui
