#pragma once

#include <QSizeF>

class QPainter;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::games::ui {

// The two covers of the Play screen's game cards.
enum class PlayCoverKind { Garden, Space };

// The cover's still picture at `size`: the garden with its sun, cloud, hills and the rabbit, or
// space with its stars, Saturn, the Moon and the "J" key.
void paintCoverScene(QPainter& painter, PlayCoverKind kind, const QSizeF& size,
                     const shell::ui::Palette& palette);
// What moves when the card is hovered, in its place at rest: the falling "F" key with its
// arrow, or the rocket with its flame.
void paintCoverMover(QPainter& painter, PlayCoverKind kind, const QSizeF& size,
                     const shell::ui::Palette& palette);

}  // namespace keystrel::games::ui
