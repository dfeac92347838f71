#pragma once

#include <QSizeF>

#include "games/rocket_motion.h"
#include "games/rocket_space_palette.h"
#include "games/rocket_stages.h"

class QPainter;
class QRectF;

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::games::ui {

// The rocket's drawing, 100 × 170 units, its flame hanging from y 118.
inline constexpr QSizeF kRocketDrawingSize{100, 170};
// The rocket without its flame.
void paintRocketBody(QPainter& painter, const shell::ui::Palette& colours);
// The flame, `length` times its own length, its core flickering as `core` says.
void paintRocketFlame(QPainter& painter, const shell::ui::Palette& colours, double length,
                      const Twinkle& core);

enum class SpacePlanet { Moon, Mars, Saturn, Earth, Gate, DeepSpace };
// Saturn is 140 × 100 units, every other planet 100 × 100.
QSizeF planetDrawingSize(SpacePlanet planet);
// Draws the planet filling `box`.
void paintPlanet(QPainter& painter, SpacePlanet planet, const shell::ui::Palette& colours,
                 const QRectF& box);
// The planet a flight through `theme` arrives at.
SpacePlanet destinationPlanet(RocketTheme theme);

// The still scenery of a theme over the stars, for a play area of `size`.
void paintScenery(QPainter& painter, const QSizeF& size, RocketTheme theme,
                  const shell::ui::Palette& colours);
// The background: space-top fading down to space-bottom.
void paintSpaceBackground(QPainter& painter, const QSizeF& size, const shell::ui::Palette& colours);
// One copy of a star layer, for a play area of `size`; twinkling stars are left out.
void paintStarLayer(QPainter& painter, const QSizeF& size, const QList<SpaceStar>& stars,
                    const shell::ui::Palette& colours, SpaceColour colour);

}  // namespace keystrel::games::ui
