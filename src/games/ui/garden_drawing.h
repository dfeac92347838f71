#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace keystrel::games::ui {

class CatchColours;

// The still parts of the garden, back to front: the sky, the sun, the hills and the grass.
void paintGardenBackdrop(QPainter& painter, const QSizeF& area, const CatchColours& colours);
// The sun with its glow, the disc filling `sun`.
void paintSun(QPainter& painter, const QRectF& sun, const CatchColours& colours);
// The hills alone, stretched over `rect` (the panels and the Play hub card show them too).
void paintHills(QPainter& painter, const QRectF& rect, const CatchColours& colours);
// A cloud's 120 × 50 drawing over `rect`.
void paintCloud(QPainter& painter, const QRectF& rect, const QColor& colour);
// A flower's 40 × 60 drawing over `rect`, upright.
void paintFlower(QPainter& painter, const QRectF& rect, const QColor& petals,
                 const CatchColours& colours);

}  // namespace keystrel::games::ui
