#pragma once

#include <QRect>
#include <QRectF>

#include "games/rabbit_pose.h"

class QPainter;

namespace keystrel::games::ui {

class CatchColours;

// The rabbit's 200 × 200 drawing over `box` (a square), in one moment of its movements.
void paintRabbit(QPainter& painter, const QRectF& box, const RabbitFrame& frame,
                 const CatchColours& colours);
// What `paintRabbit` may cover over `box` in that moment, ears, jump and lean included.
QRect rabbitBounds(const QRectF& box, const RabbitFrame& frame);

}  // namespace keystrel::games::ui
