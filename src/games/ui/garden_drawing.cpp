/*
 * Paints the garden from shapes drawn in fixed units, which stretched() maps onto the rectangle at
 * hand. The backdrop goes from sky to grass, each part over the ones before, at places taken from
 * the scene's own rectangles. The public painters restore the painter's state, except paintSun,
 * which leaves its pen and brush behind. paintSun and paintHills also use the caller's
 * antialiasing setting.
 */
#include "games/ui/garden_drawing.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "games/catch_scene.h"
#include "games/ui/catch_colours.h"
#include "shell/ui/colour.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::withOpacity;

// Maps a drawing of `units` onto `rect`, stretched both ways.
QTransform stretched(const QSizeF& units, const QRectF& rect) {
  // Points are scaled first and then moved. With 1000 × 400 units on a 500 × 100 rectangle at (0,
  // 300), the corner (1000, 400) lands on (500, 400).
  QTransform transform;
  transform.translate(rect.left(), rect.top());
  transform.scale(rect.width() / units.width(), rect.height() / units.height());
  return transform;
}

QPainterPath farHill() {
  QPainterPath path(QPointF(0, 140));
  path.cubicTo(150, 60, 300, 60, 450, 130);
  path.cubicTo(600, 200, 750, 220, 1000, 110);  // the smooth join mirrors the last control
  path.lineTo(1000, 400);
  path.lineTo(0, 400);
  path.closeSubpath();
  return path;
}

QPainterPath nearHill() {
  QPainterPath path(QPointF(0, 230));
  path.cubicTo(200, 150, 380, 160, 520, 220);
  // (660, 280) is (380, 160) mirrored about the join at (520, 220), which keeps the outline free
  // of a kink there.
  path.cubicTo(660, 280, 820, 300, 1000, 210);
  path.lineTo(1000, 400);
  path.lineTo(0, 400);
  path.closeSubpath();
  return path;
}

QPainterPath grassTufts() {
  QPainterPath path;
  for (int t = 0; t < 14; ++t) {
    // The last tuft starts at 30 + 72 × 13 = 966 and its second blade ends at 980, inside the 1000
    // units.
    const double x = 30 + 72 * t;
    path.moveTo(x, 60);
    path.quadTo(x + 6, 30, x + 2, 14);
    path.moveTo(x + 10, 60);
    path.quadTo(x + 18, 34, x + 14, 20);
  }
  return path;
}

void paintSky(QPainter& painter, const QSizeF& area, const CatchColours& colours) {
  QLinearGradient sky(0, 0, 0, area.height());
  sky.setColorAt(0, colours[CatchColour::Sky]);
  sky.setColorAt(0.62, colours[CatchColour::DeepSky]);
  // The two close stops make a nearly hard edge: in an area 800 high the colour changes between
  // 496 and 500, and all below is plain far hill.
  sky.setColorAt(0.625, colours[CatchColour::FarHill]);
  sky.setColorAt(1, colours[CatchColour::FarHill]);
  painter.fillRect(QRectF(QPointF(0, 0), area), sky);
}

void paintGrass(QPainter& painter, const QSizeF& area, const CatchColours& colours) {
  const QRectF strip = grassRect(area);
  const QTransform transform = stretched(QSizeF(1000, 60), strip);
  const double penScale = std::sqrt(transform.m11() * transform.m22());
  QPen pen(withOpacity(colours[CatchColour::DeepGround], 0.6), 4 * penScale, Qt::SolidLine,
           Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(transform.map(grassTufts()));
}

}  // namespace

void paintHills(QPainter& painter, const QRectF& rect, const CatchColours& colours) {
  painter.save();
  // Combined with the painter's transform, not replacing it, so a caller's own offset or scale
  // still counts.
  painter.setTransform(stretched(QSizeF(1000, 400), rect), true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours[CatchColour::FarHill]);
  painter.drawPath(farHill());
  painter.setBrush(colours[CatchColour::NearHill]);
  painter.drawPath(nearHill());
  // Covers the lower quarter of both hills, which run down to 400.
  painter.fillRect(QRectF(0, 300, 1000, 100), colours[CatchColour::Ground]);
  painter.fillRect(QRectF(0, 300, 1000, 6), withOpacity(colours[CatchColour::DeepGround], 0.5));
  painter.restore();
}

void paintSun(QPainter& painter, const QRectF& sun, const CatchColours& colours) {
  const QColor colour = colours[CatchColour::Sun];
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(colour, 0.22));
  // The glow goes first, a fixed 10 units wider on each side whatever the sun's size.
  painter.drawEllipse(sun.adjusted(-10, -10, 10, 10));
  painter.setBrush(colour);
  painter.drawEllipse(sun);
}

void paintGardenBackdrop(QPainter& painter, const QSizeF& area, const CatchColours& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  paintSky(painter, area, colours);
  paintSun(painter, sunRect(area), colours);
  paintHills(painter, hillsRect(area), colours);
  paintGrass(painter, area, colours);
  painter.restore();
}

void paintCloud(QPainter& painter, const QRectF& rect, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(stretched(QSizeF(120, 50), rect), true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(38, 28), 16, 16);
  painter.drawEllipse(QPointF(62, 22), 20, 20);
  painter.drawEllipse(QPointF(86, 30), 14, 14);
  // The bar's radius is half its height, which gives it round ends, and it closes the gaps under
  // the three puffs.
  painter.drawRoundedRect(QRectF(10, 28, 100, 22), 11, 11);
  painter.restore();
}

void paintFlower(QPainter& painter, const QRectF& rect, const QColor& petals,
                 const CatchColours& colours) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(stretched(QSizeF(40, 60), rect), true);
  painter.setPen(QPen(colours[CatchColour::DeepGround], 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(20, 60), QPointF(20, 28));
  painter.setPen(Qt::NoPen);
  painter.setBrush(petals);
  // Five turns of 72 degrees about the flower's centre at (20, 22). Each petal restores the
  // painter, or the turns would add up. The stem, drawn before, and the petals' inner ends are
  // covered where they meet.
  for (int petal = 0; petal < 5; ++petal) {
    painter.save();
    painter.translate(20, 22);
    painter.rotate(72.0 * petal);
    painter.translate(-20, -22);
    painter.drawEllipse(QPointF(20, 14), 6, 9);
    painter.restore();
  }
  painter.setBrush(colours[CatchColour::Sun]);
  painter.drawEllipse(QPointF(20, 22), 5, 5);
  painter.restore();
}

}  // namespace keystrel::games::ui
