/*
 * Paints the art of the two game covers, split into a still scene and the part that moves on
 * hover. Both entry points take the same cover size and place things as fractions of it, so the
 * two pictures fit when laid over each other. Some sizes also have limits in multiples of the base
 * text size, which keeps details readable on narrow covers. The entry points save and restore the
 * painter, so the helpers may change its brush, opacity or transform.
 */
#include "games/ui/play_cover_art.h"

#include <algorithm>

#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include "games/rabbit_pose.h"
#include "games/ui/catch_colours.h"
#include "games/ui/garden_drawing.h"
#include "games/ui/rabbit_drawing.h"
#include "games/ui/space_drawings.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::kBaseTextPx;

// A key cap of `side` px in the colour of the finger that types `character` on the US layout.
void paintKey(QPainter& painter, const QPointF& topCentre, double side, const QString& character,
              const shell::ui::Palette& palette) {
  const auto target =
      keyboard::targetForCharacter(character, keyboard::layoutById(QStringLiteral("us")));
  // A character without a target on the layout has no finger, so its cap takes the ink colour.
  const QColor fill = target ? palette.color(target->finger) : gameColour(palette, GameColour::Ink);
  const QRectF cap(topCentre.x() - side / 2, topCentre.y(), side, side);
  const double corner = side * 0.22;
  painter.setPen(Qt::NoPen);
  painter.setBrush(shell::ui::darkened(fill, 0.6));
  // The darker copy goes first, 4 px lower, and the cap then covers all but a strip at the bottom,
  // which reads as the key's thickness. The drawn key is therefore side + 4 px high.
  painter.drawRoundedRect(cap.translated(0, 4), corner, corner);
  painter.setBrush(fill);
  painter.drawRoundedRect(cap, corner, corner);
  painter.setPen(Qt::white);
  painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, side * 0.48, QFont::Bold));
  painter.drawText(cap, Qt::AlignCenter, character.toUpper());
}

// The dashed arrow under the falling key, 12 × 23 units from `top`.
void paintFallArrow(QPainter& painter, const QPointF& top, const shell::ui::Palette& palette) {
  QPainterPath arrow(QPointF(6, 0));
  arrow.lineTo(6, 22);
  // Starts a second stroke for the arrowhead, whose tip at (6, 23) lies on the shaft's line.
  arrow.moveTo(1, 17);
  arrow.lineTo(6, 23);
  arrow.lineTo(11, 17);
  // Flat caps keep the dashes at their set length; square or round ones would add 1 px at each end
  // and eat into the gaps.
  QPen dashed(gameColour(palette, GameColour::Ink), 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  dashed.setDashPattern({1.5, 1.5});  // dashes of 3 px at width 2
  painter.save();
  painter.setPen(dashed);
  painter.setBrush(Qt::NoBrush);
  painter.setOpacity(0.6);
  // Moves the arrow's middle, x = 6 in its own units, onto top.x().
  painter.translate(top.x() - 6, top.y());
  painter.drawPath(arrow);
  painter.restore();
}

// The rabbit as it stands once its curious movement has come to rest.
RabbitFrame stillCuriousRabbit() {
  RabbitFrame frame;
  frame.mood = RabbitMood::Curious;
  frame.pose = restingPose(RabbitMood::Curious);
  return frame;
}

// The cover's fixed stars as (left %, top %, size px); the large ones are bright.
QList<SpaceStar> coverStars(bool bright) {
  static constexpr double kStars[12][3] = {{8, 18, 2},  {16, 62, 3}, {24, 34, 2}, {31, 80, 2},
                                           {39, 12, 3}, {47, 52, 2}, {58, 24, 2}, {64, 70, 3},
                                           {71, 44, 2}, {79, 86, 2}, {88, 58, 3}, {93, 30, 2}};
  QList<SpaceStar> stars;
  // Percentages become fractions, so {8, 18, 2} turns into 0.08, 0.18 and 2 px. The four stars of
  // size 3 form the bright list, the other eight the dim one.
  for (const auto& star : kStars)
    if ((star[2] >= 3) == bright) stars.append({star[0] / 100, star[1] / 100, star[2], 1});
  return stars;
}

void paintGarden(QPainter& painter, const QSizeF& size, const shell::ui::Palette& palette) {
  const CatchColours colours(palette);
  const double w = size.width();
  const double h = size.height();
  // Painted from back to front: sky, sun, cloud, hills, rabbit. Each step may cover the ones
  // before it, so the order matters.
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, colours[CatchColour::Sky]);
  sky.setColorAt(1, colours[CatchColour::DeepSky]);
  painter.fillRect(QRectF(QPointF(0, 0), size), sky);
  // The sun takes 9 % of the width but has a lower limit; its right edge is fixed at 90 % of the
  // width, so a larger sun grows to the left.
  const double sun = std::max(0.09 * w, 1.75 * kBaseTextPx);
  paintSun(painter, QRectF(w * 0.9 - sun, h * 0.12, sun, sun), colours);
  const double cloud = std::max(0.22 * w, 4 * kBaseTextPx);
  // Keeps the cloud at 120 to 50. The product is formed first and in doubles, so 50 / 120 isn't an
  // integer division that would give 0.
  paintCloud(painter, QRectF(w * 0.08, h * 0.14, cloud, cloud * 50 / 120),
             colours[CatchColour::Cloud]);
  paintHills(painter, QRectF(0, h * 0.58, w, h * 0.42), colours);
  // On a cover 224 px high the rabbit is about 85 px tall and stands from y = 130 to 215, in front
  // of the hills, which begin at about 130.
  const double rabbit = 0.38 * h;
  paintRabbit(painter, QRectF((w - rabbit) / 2, h * 0.96 - rabbit, rabbit, rabbit),
              stillCuriousRabbit(), colours);
}

void paintSpace(QPainter& painter, const QSizeF& size, const shell::ui::Palette& palette) {
  const double w = size.width();
  const double h = size.height();
  paintSpaceBackground(painter, size, palette);
  // Built on the first call and then kept, as the fractions suit every cover size.
  static const QList<SpaceStar> kBright = coverStars(true);
  static const QList<SpaceStar> kDim = coverStars(false);
  paintStarLayer(painter, size, kBright, palette, SpaceColour::Star);
  paintStarLayer(painter, size, kDim, palette, SpaceColour::DimStar);
  // Saturn's width follows the cover between two limits, and its height follows from the drawing's
  // own proportions so that the rings aren't stretched.
  const double saturn = std::clamp(0.24 * w, 5 * kBaseTextPx, 9 * kBaseTextPx);
  const QSizeF ringed = planetDrawingSize(SpacePlanet::Saturn);
  paintPlanet(
      painter, SpacePlanet::Saturn, palette,
      QRectF(w * 0.94 - saturn, h * 0.10, saturn, saturn * ringed.height() / ringed.width()));
  const double moon = std::clamp(0.10 * w, 2 * kBaseTextPx, 3.5 * kBaseTextPx);
  painter.setOpacity(0.9);
  paintPlanet(painter, SpacePlanet::Moon, palette, QRectF(w * 0.08, h * 0.86 - moon, moon, moon));
  // Without this the key below would be painted at the Moon's 0.9 opacity.
  painter.setOpacity(1);
  paintKey(painter, QPointF(w / 2, h * 0.10), 2.4 * kBaseTextPx, QStringLiteral("j"), palette);
}

// The rocket at rest with its flame, 56 % of the cover high, its bottom past the edge.
void paintCoverRocket(QPainter& painter, const QSizeF& size, const shell::ui::Palette& palette) {
  const double height = 0.56 * size.height();
  const double scale = height / kRocketDrawingSize.height();
  // Translating before scaling keeps the offset in cover pixels. At 224 px high the drawing is
  // 125.44 px tall, starts at y = 112 and runs 13.44 px past the bottom edge.
  painter.translate((size.width() - kRocketDrawingSize.width() * scale) / 2,
                    size.height() * 1.06 - height);
  painter.scale(scale, scale);
  // The flame goes first so that the body lies over it.
  paintRocketFlame(painter, palette, 1, Twinkle{});
  paintRocketBody(painter, palette);
}

}  // namespace

void paintCoverScene(QPainter& painter, PlayCoverKind kind, const QSizeF& size,
                     const shell::ui::Palette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (kind == PlayCoverKind::Garden) {
    paintGarden(painter, size, palette);
  } else {
    paintSpace(painter, size, palette);
  }
  painter.restore();
}

void paintCoverMover(QPainter& painter, PlayCoverKind kind, const QSizeF& size,
                     const shell::ui::Palette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (kind == PlayCoverKind::Garden) {
    const double key = 3 * kBaseTextPx;
    const QPointF top(size.width() / 2, size.height() * 0.10);
    paintKey(painter, top, key, QStringLiteral("f"), palette);
    // The cap's dark edge takes 4 of these 8 px, which leaves a gap of 4 px above the arrow.
    paintFallArrow(painter, top + QPointF(0, key + 8), palette);
  } else {
    paintCoverRocket(painter, size, palette);
  }
  painter.restore();
}

}  // namespace keystrel::games::ui
