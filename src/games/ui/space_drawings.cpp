#include "games/ui/space_drawings.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "games/ui/game_palette.h"
#include "shell/ui/colour.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::withOpacity;

QPainterPath rocketBodyPath() {
  QPainterPath path({50, 4});
  path.cubicTo(66, 22, 72, 48, 72, 78);
  path.lineTo(72, 112);
  path.cubicTo(72, 116, 69, 119, 65, 119);
  path.lineTo(35, 119);
  path.cubicTo(31, 119, 28, 116, 28, 112);
  path.lineTo(28, 78);
  path.cubicTo(28, 48, 34, 22, 50, 4);
  path.closeSubpath();
  return path;
}

QPainterPath nosePath() {
  QPainterPath path({50, 4});
  path.cubicTo(56, 12, 62, 24, 66, 40);
  path.lineTo(34, 40);
  path.cubicTo(38, 24, 44, 12, 50, 4);
  path.closeSubpath();
  return path;
}

QPainterPath finPath(double root, double tip) {
  QPainterPath path({root, 96});
  path.lineTo(tip, 126);
  path.lineTo(root, 118);
  path.closeSubpath();
  return path;
}

QPainterPath outerFlamePath() {
  QPainterPath path({36, 0});
  path.cubicTo(34, 16, 40, 30, 50, 44);
  path.cubicTo(60, 30, 66, 16, 64, 0);
  path.closeSubpath();
  return path;
}

QPainterPath flameCorePath() {
  QPainterPath path({43, 0});
  path.cubicTo(42, 10, 46, 20, 50, 28);
  path.cubicTo(54, 20, 58, 10, 57, 0);
  path.closeSubpath();
  return path;
}

QPen outline(const shell::ui::Palette& colours) {
  QPen pen(gameColour(colours, SpaceColour::Line), 2.5);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QPen stroke(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void disc(QPainter& painter, const QColor& colour, double x, double y, double radius) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(x, y), radius, radius);
}

void paintMoon(QPainter& painter, const shell::ui::Palette& colours) {
  disc(painter, gameColour(colours, SpaceColour::Moon), 50, 50, 46);
  const QColor shade = gameColour(colours, SpaceColour::MoonShade);
  disc(painter, shade, 34, 38, 9);
  disc(painter, shade, 62, 62, 13);
  disc(painter, shade, 66, 30, 5);
}

void paintMars(QPainter& painter, const shell::ui::Palette& colours) {
  disc(painter, gameColour(colours, SpaceColour::Mars), 50, 50, 46);
  QPainterPath band({18, 62});
  band.quadTo(40, 48, 62, 60);
  band.quadTo(84, 72, 88, 58);  // the smooth "T" reflects the last control point
  painter.setPen(stroke(gameColour(colours, SpaceColour::MarsShade), 9));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(band);
  disc(painter, gameColour(colours, SpaceColour::MarsShade), 36, 32, 7);
}

void paintSaturn(QPainter& painter, const shell::ui::Palette& colours) {
  const QColor ring = gameColour(colours, SpaceColour::Ring);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(stroke(withOpacity(ring, 0.9), 6));
  painter.drawEllipse(QPointF(70, 52), 66, 14);
  disc(painter, gameColour(colours, SpaceColour::Saturn), 70, 50, 34);
  QPainterPath band({40, 40});
  band.quadTo(70, 32, 100, 40);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(stroke(withOpacity(gameColour(colours, SpaceColour::MarsShade), 0.35), 4));
  painter.drawPath(band);
  QPainterPath front({4, 52});
  front.quadTo(70, 70, 136, 52);
  painter.setPen(stroke(ring, 6));
  painter.drawPath(front);
}

void paintEarth(QPainter& painter, const shell::ui::Palette& colours) {
  disc(painter, gameColour(colours, SpaceColour::Sky), 50, 50, 46);
  const QColor cloud = gameColour(colours, SpaceColour::Cloud);
  QPainterPath first({30, 30});
  first.quadTo(50, 20, 62, 36);
  first.quadTo(52, 50, 38, 46);
  first.closeSubpath();
  QPainterPath second({44, 62});
  second.quadTo(62, 54, 74, 70);
  second.quadTo(60, 82, 46, 74);
  second.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(cloud, 0.9));
  painter.drawPath(first);
  painter.setBrush(withOpacity(cloud, 0.8));
  painter.drawPath(second);
}

void paintGate(QPainter& painter, const shell::ui::Palette& colours) {
  const QColor gate = gameColour(colours, SpaceColour::Gate);
  QPen pen(gate, 6);
  pen.setDashPattern({14.0 / 6, 8.0 / 6});  // in pen widths
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(50, 50), 38, 38);
  disc(painter, gate, 50, 50, 8);
}

void paintDeepSpace(QPainter& painter, const shell::ui::Palette& colours) {
  disc(painter, gameColour(colours, SpaceColour::Nebula), 50, 50, 46);
  disc(painter, withOpacity(gameColour(colours, SpaceColour::DimStar), 0.5), 50, 50, 26);
  disc(painter, gameColour(colours, SpaceColour::Star), 50, 50, 8);
}

// Three puffs and a bar, 120 × 50 units.
void paintCloud(QPainter& painter, const QColor& colour, const QRectF& box) {
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(box.width() / 120, box.height() / 50);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(QPointF(38, 28), 20, 20);
  painter.drawEllipse(QPointF(64, 20), 20, 20);
  painter.drawEllipse(QPointF(88, 30), 16, 16);
  painter.drawRoundedRect(QRectF(14, 30, 92, 20), 10, 10);
  painter.restore();
}

void paintSkyScenery(QPainter& painter, const QSizeF& size, const shell::ui::Palette& colours) {
  const double top = size.height() * (1 - 0.38);
  QLinearGradient glow(0, size.height(), 0, top);
  glow.setColorAt(0, withOpacity(gameColour(colours, SpaceColour::Sky), 0.55));
  glow.setColorAt(1, withOpacity(gameColour(colours, SpaceColour::Sky), 0));
  painter.fillRect(QRectF(0, top, size.width(), size.height() - top), glow);
  const QColor cloud = withOpacity(gameColour(colours, SpaceColour::Cloud), 0.8);
  const auto place = [&](double left, double up, double width) {
    const double w = size.width() * width;
    const double h = w * 50 / 120;
    paintCloud(painter, cloud, QRectF(size.width() * left, size.height() * (1 - up) - h, w, h));
  };
  place(0.06, 0.14, 0.22);
  place(0.70, 0.24, 0.18);
}

void paintComet(QPainter& painter, const QSizeF& size, const shell::ui::Palette& colours) {
  const double width = std::min(size.width() * 0.30, size.height() * 0.53);
  painter.save();
  painter.setOpacity(0.7);
  painter.translate(size.width() * 0.08, size.height() * 0.10);
  painter.scale(width / 100, width / 100);
  const QColor star = gameColour(colours, SpaceColour::Star);
  painter.setPen(stroke(withOpacity(star, 0.6), 0.8));
  painter.drawLine(QPointF(8, 6), QPointF(92, 40));
  disc(painter, star, 92, 40, 2.4);
  painter.restore();
}

void paintNebula(QPainter& painter, const QSizeF& size, const shell::ui::Palette& colours) {
  const QRectF box(size.width() * 0.15, size.height() * 0.10, size.width() * 0.60,
                   size.height() * 0.45);
  painter.save();
  painter.translate(box.center());
  painter.scale(box.width() / 2, box.height() / 2);
  QRadialGradient glow(QPointF(0, 0), 1);
  const QColor nebula = gameColour(colours, SpaceColour::Nebula);
  glow.setColorAt(0, nebula);
  glow.setColorAt(1, withOpacity(nebula, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
  painter.restore();
}

// A planet `share` of the width wide (or `heightShare` of the height if smaller).
QRectF planetBox(const QSizeF& size, SpacePlanet planet, double share, double heightShare,
                 double left, double top) {
  const QSizeF drawing = planetDrawingSize(planet);
  const double width = std::min(size.width() * share, size.height() * heightShare);
  return {left, top, width, width * drawing.height() / drawing.width()};
}

}  // namespace

void paintRocketBody(QPainter& painter, const shell::ui::Palette& colours) {
  const QColor accent = gameColour(colours, SpaceColour::Accent);
  const QPen line = outline(colours);
  painter.setPen(line);
  painter.setBrush(accent);
  painter.drawPath(finPath(30, 14));
  painter.drawPath(finPath(70, 86));
  painter.setBrush(gameColour(colours, SpaceColour::Body));
  painter.drawPath(rocketBodyPath());
  painter.setBrush(accent);
  painter.drawPath(nosePath());
  painter.setPen(Qt::NoPen);
  painter.setBrush(gameColour(colours, SpaceColour::BodyShade));
  painter.drawRect(QRectF(28, 104, 44, 6));
  painter.setPen(line);
  painter.setBrush(gameColour(colours, SpaceColour::Line));
  painter.drawRect(QRectF(40, 119, 20, 6));
  painter.setBrush(gameColour(colours, SpaceColour::Window));
  painter.drawEllipse(QPointF(50, 64), 12, 12);
  disc(painter, gameColour(colours, SpaceColour::Star), 46, 60, 3);
}

void paintRocketFlame(QPainter& painter, const shell::ui::Palette& colours, double length,
                      const Twinkle& core) {
  painter.save();
  painter.translate(0, 118);
  painter.scale(1, length);
  painter.setPen(Qt::NoPen);
  painter.setBrush(withOpacity(gameColour(colours, SpaceColour::Flame), 0.9));
  painter.drawPath(outerFlamePath());
  painter.translate(50, 0);
  painter.scale(core.scale, 1);
  painter.translate(-50, 0);
  painter.setBrush(withOpacity(gameColour(colours, SpaceColour::FlameCore), core.opacity));
  painter.drawPath(flameCorePath());
  painter.restore();
}

QSizeF planetDrawingSize(SpacePlanet planet) {
  return planet == SpacePlanet::Saturn ? QSizeF(140, 100) : QSizeF(100, 100);
}

void paintPlanet(QPainter& painter, SpacePlanet planet, const shell::ui::Palette& colours,
                 const QRectF& box) {
  const QSizeF drawing = planetDrawingSize(planet);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  painter.scale(box.width() / drawing.width(), box.height() / drawing.height());
  switch (planet) {
    case SpacePlanet::Moon:
      paintMoon(painter, colours);
      break;
    case SpacePlanet::Mars:
      paintMars(painter, colours);
      break;
    case SpacePlanet::Saturn:
      paintSaturn(painter, colours);
      break;
    case SpacePlanet::Earth:
      paintEarth(painter, colours);
      break;
    case SpacePlanet::Gate:
      paintGate(painter, colours);
      break;
    case SpacePlanet::DeepSpace:
      paintDeepSpace(painter, colours);
      break;
  }
  painter.restore();
}

SpacePlanet destinationPlanet(RocketTheme theme) {
  switch (theme) {
    case RocketTheme::Sky:
      return SpacePlanet::Earth;
    case RocketTheme::Moon:
      return SpacePlanet::Moon;
    case RocketTheme::Mars:
      return SpacePlanet::Mars;
    case RocketTheme::Saturn:
      return SpacePlanet::Saturn;
    case RocketTheme::Stars:
    case RocketTheme::Deep:
      return SpacePlanet::DeepSpace;
  }
  return SpacePlanet::DeepSpace;
}

void paintScenery(QPainter& painter, const QSizeF& size, RocketTheme theme,
                  const shell::ui::Palette& colours) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  switch (theme) {
    case RocketTheme::Sky:
      paintSkyScenery(painter, size, colours);
      break;
    case RocketTheme::Moon: {
      QRectF box = planetBox(size, SpacePlanet::Moon, 0.24, 0.43, 0, h * 0.06);
      box.moveLeft(w - box.width() + w * 0.04);
      paintPlanet(painter, SpacePlanet::Moon, colours, box);
      break;
    }
    case RocketTheme::Stars:
      paintComet(painter, size, colours);
      break;
    case RocketTheme::Mars:
      paintPlanet(painter, SpacePlanet::Mars, colours,
                  planetBox(size, SpacePlanet::Mars, 0.20, 0.36, -w * 0.03, h * 0.08));
      break;
    case RocketTheme::Saturn: {
      QRectF box = planetBox(size, SpacePlanet::Saturn, 0.30, 0.53, 0, h * 0.05);
      box.moveLeft(w - w * 0.04 - box.width());
      paintPlanet(painter, SpacePlanet::Saturn, colours, box);
      break;
    }
    case RocketTheme::Deep:
      paintNebula(painter, size, colours);
      break;
  }
}

void paintSpaceBackground(QPainter& painter, const QSizeF& size,
                          const shell::ui::Palette& colours) {
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, gameColour(colours, SpaceColour::SpaceTop));
  gradient.setColorAt(1, gameColour(colours, SpaceColour::SpaceBottom));
  painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
}

void paintStarLayer(QPainter& painter, const QSizeF& size, const QList<SpaceStar>& stars,
                    const shell::ui::Palette& colours, SpaceColour colour) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const QColor base = gameColour(colours, colour);
  for (const SpaceStar& star : stars) {
    painter.setBrush(withOpacity(base, star.opacity));
    const double r = star.size / 2;
    painter.drawEllipse(QPointF(star.x * size.width() + r, star.y * size.height() + r), r, r);
  }
}

}  // namespace keystrel::games::ui
