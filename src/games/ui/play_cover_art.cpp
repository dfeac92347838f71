#include "games/ui/play_cover_art.h"

#include <algorithm>
#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "games/play_cover_colours.h"
#include "games/ui/game_palette.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {
namespace {

using C = PlayCoverColour;
using shell::ui::kBaseTextPx;

QColor colour(const shell::ui::Palette& palette, C key) {
  return gameColour(palette, key);
}

// Draws a drawing of `units` size into `box`, scaled to fit it.
template <typename Draw>
void inBox(QPainter& painter, const QRectF& box, const QSizeF& units, Draw draw) {
  painter.save();
  painter.translate(box.topLeft());
  painter.scale(box.width() / units.width(), box.height() / units.height());
  draw();
  painter.restore();
}

QPen outline(const QColor& colour, double width) {
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void paintVerticalGradient(QPainter& painter, const QSizeF& size, const QColor& top,
                           const QColor& bottom) {
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
}

// A key cap of `side` px in the colour of the finger that types `character` on the US layout.
void paintKey(QPainter& painter, const QPointF& topCentre, double side, const QString& character,
              const shell::ui::Palette& palette) {
  const auto target =
      keyboard::targetForCharacter(character, keyboard::layoutById(QStringLiteral("us")));
  const QColor fill = target ? palette.color(target->finger) : colour(palette, C::RabbitLine);
  const QRectF cap(topCentre.x() - side / 2, topCentre.y(), side, side);
  const double corner = side * 0.22;
  painter.setPen(Qt::NoPen);
  painter.setBrush(shell::ui::darkened(fill, 0.6));
  painter.drawRoundedRect(cap.translated(0, 4), corner, corner);
  painter.setBrush(fill);
  painter.drawRoundedRect(cap, corner, corner);
  painter.setPen(Qt::white);
  painter.setFont(shell::ui::fontAtSize(shell::ui::TextFamily::Mono, side * 0.48, QFont::Bold));
  painter.drawText(cap, Qt::AlignCenter, character.toUpper());
}

void paintCloud(QPainter& painter, const QRectF& box, const QColor& fill) {
  inBox(painter, box, {120, 50}, [&] {
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(38, 30), 20, 20);
    painter.drawEllipse(QPointF(62, 22), 22, 22);
    painter.drawEllipse(QPointF(86, 30), 18, 18);
    painter.drawRoundedRect(QRectF(14, 30, 96, 20), 10, 10);
  });
}

void paintHills(QPainter& painter, const QRectF& box, const shell::ui::Palette& palette) {
  inBox(painter, box, {1000, 400}, [&] {
    painter.setPen(Qt::NoPen);
    QPainterPath far(QPointF(0, 140));
    far.cubicTo(150, 60, 300, 60, 450, 130);
    far.cubicTo(600, 200, 750, 220, 1000, 110);  // the smooth curve's mirrored first handle
    far.lineTo(1000, 400);
    far.lineTo(0, 400);
    far.closeSubpath();
    painter.fillPath(far, colour(palette, C::FarHill));
    QPainterPath near(QPointF(0, 230));
    near.cubicTo(200, 150, 380, 160, 520, 220);
    near.cubicTo(660, 280, 820, 300, 1000, 210);
    near.lineTo(1000, 400);
    near.lineTo(0, 400);
    near.closeSubpath();
    painter.fillPath(near, colour(palette, C::NearHill));
    painter.fillRect(QRectF(0, 300, 1000, 100), colour(palette, C::Ground));
    painter.setOpacity(0.5);
    painter.fillRect(QRectF(0, 300, 1000, 6), colour(palette, C::DeepGround));
  });
}

// The rabbit standing still and curious, its 200 × 200 drawing in `box`.
void paintRabbit(QPainter& painter, const QRectF& box, const shell::ui::Palette& palette) {
  inBox(painter, box, {200, 200}, [&] {
    const QPen line = outline(colour(palette, C::RabbitLine), 2.5);
    const QColor fur = colour(palette, C::Rabbit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shell::ui::withOpacity(colour(palette, C::DeepGround), 0.35));
    painter.drawEllipse(QPointF(100, 188), 42, 7);
    for (const double x : {70.0, 106.0}) {
      painter.setPen(line);
      painter.setBrush(fur);
      painter.drawRoundedRect(QRectF(x, 18, 24, 86), 12, 12);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour(palette, C::EarPink));
      painter.drawRoundedRect(QRectF(x + 6, 28, 12, 62), 6, 6);
    }
    painter.setPen(line);
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(100, 150), 40, 36);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(palette, C::RabbitShade));
    painter.drawEllipse(QPointF(100, 158), 20, 18);
    painter.setPen(line);
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(74, 182), 17, 8);
    painter.drawEllipse(QPointF(126, 182), 17, 8);
    painter.drawRoundedRect(QRectF(54, 136, 14, 30), 7, 7);
    painter.drawRoundedRect(QRectF(132, 136, 14, 30), 7, 7);
    painter.drawEllipse(QPointF(100, 106), 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shell::ui::withOpacity(colour(palette, C::Cheek), 0.8));
    painter.drawEllipse(QPointF(72, 118), 7, 7);
    painter.drawEllipse(QPointF(128, 118), 7, 7);
    for (const double x : {84.0, 116.0}) {
      painter.setBrush(colour(palette, C::RabbitLine));
      painter.drawEllipse(QPointF(x, 102), 8, 8);
      painter.setBrush(Qt::white);
      painter.drawEllipse(QPointF(x + 1.5, 100), 3, 3);
    }
    painter.setBrush(colour(palette, C::EarPink));
    painter.drawEllipse(QPointF(100, 117), 4.5, 3.2);
    QPainterPath mouth(QPointF(91, 126));
    mouth.quadTo(100, 131, 109, 126);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
  });
}

void paintSaturn(QPainter& painter, const QRectF& box, const shell::ui::Palette& palette) {
  inBox(painter, box, {140, 100}, [&] {
    const QColor ring = colour(palette, C::SaturnRing);
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(0.9);
    painter.setPen(outline(ring, 6));
    painter.drawEllipse(QPointF(70, 52), 66, 14);
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(palette, C::Saturn));
    painter.drawEllipse(QPointF(70, 50), 34, 34);
    QPainterPath band(QPointF(40, 40));
    band.quadTo(70, 32, 100, 40);
    painter.setOpacity(0.35);
    painter.setPen(outline(colour(palette, C::SaturnBand), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(band);
    painter.setOpacity(1);
    QPainterPath front(QPointF(4, 52));
    front.quadTo(70, 70, 136, 52);
    painter.setPen(outline(ring, 6));
    painter.drawPath(front);
  });
}

void paintMoon(QPainter& painter, const QRectF& box, const shell::ui::Palette& palette) {
  inBox(painter, box, {100, 100}, [&] {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(palette, C::Moon));
    painter.drawEllipse(QPointF(50, 50), 46, 46);
    painter.setBrush(colour(palette, C::MoonShade));
    painter.drawEllipse(QPointF(34, 38), 9, 9);
    painter.drawEllipse(QPointF(62, 62), 13, 13);
    painter.drawEllipse(QPointF(66, 30), 5, 5);
  });
}

// The rocket and its resting flame, its 100 × 170 drawing in `box`.
void paintRocket(QPainter& painter, const QRectF& box, const shell::ui::Palette& palette) {
  inBox(painter, box, {100, 170}, [&] {
    const QPen line = outline(colour(palette, C::RocketLine), 2.5);
    const QColor accent = colour(palette, C::RocketAccent);
    painter.save();
    painter.translate(0, 118);
    QPainterPath flame(QPointF(36, 0));
    flame.cubicTo(34, 16, 40, 30, 50, 44);
    flame.cubicTo(60, 30, 66, 16, 64, 0);
    flame.closeSubpath();
    painter.setOpacity(0.9);
    painter.fillPath(flame, colour(palette, C::Flame));
    QPainterPath core(QPointF(43, 0));
    core.cubicTo(42, 10, 46, 20, 50, 28);
    core.cubicTo(54, 20, 58, 10, 57, 0);
    core.closeSubpath();
    painter.setOpacity(1);
    painter.fillPath(core, colour(palette, C::FlameCore));
    painter.restore();

    painter.setPen(line);
    painter.setBrush(accent);
    painter.drawPolygon(QPolygonF({{30, 96}, {14, 126}, {30, 118}}));
    painter.drawPolygon(QPolygonF({{70, 96}, {86, 126}, {70, 118}}));
    QPainterPath body(QPointF(50, 4));
    body.cubicTo(66, 22, 72, 48, 72, 78);
    body.lineTo(72, 112);
    body.cubicTo(72, 116, 69, 119, 65, 119);
    body.lineTo(35, 119);
    body.cubicTo(31, 119, 28, 116, 28, 112);
    body.lineTo(28, 78);
    body.cubicTo(28, 48, 34, 22, 50, 4);
    body.closeSubpath();
    painter.setBrush(colour(palette, C::RocketBody));
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(28, 104, 44, 6), colour(palette, C::RocketShade));
    painter.setPen(line);
    QPainterPath nose(QPointF(50, 4));
    nose.cubicTo(56, 12, 62, 24, 66, 40);
    nose.lineTo(34, 40);
    nose.cubicTo(38, 24, 44, 12, 50, 4);
    nose.closeSubpath();
    painter.setBrush(accent);
    painter.drawPath(nose);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(40, 119, 20, 6), colour(palette, C::RocketLine));
    painter.setPen(line);
    painter.setBrush(colour(palette, C::RocketWindow));
    painter.drawEllipse(QPointF(50, 64), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(46, 60), 3, 3);
  });
}

struct CoverStar {
  double left;
  double top;
  double size;
};

constexpr std::array<CoverStar, 12> kStars{{{8, 18, 2},
                                            {16, 62, 3},
                                            {24, 34, 2},
                                            {31, 80, 2},
                                            {39, 12, 3},
                                            {47, 52, 2},
                                            {58, 24, 2},
                                            {64, 70, 3},
                                            {71, 44, 2},
                                            {79, 86, 2},
                                            {88, 58, 3},
                                            {93, 30, 2}}};

void paintGarden(QPainter& painter, const QSizeF& size, const shell::ui::Palette& palette) {
  const double w = size.width();
  const double h = size.height();
  paintVerticalGradient(painter, size, colour(palette, C::Sky), colour(palette, C::DeepSky));
  const double sun = std::max(0.09 * w, 1.75 * kBaseTextPx);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour(palette, C::Sun));
  painter.drawEllipse(QRectF(w * 0.9 - sun, h * 0.12, sun, sun));
  const double cloud = std::max(0.22 * w, 4 * kBaseTextPx);
  paintCloud(painter, QRectF(w * 0.08, h * 0.14, cloud, cloud * 50 / 120),
             colour(palette, C::Cloud));
  paintHills(painter, QRectF(0, h * 0.58, w, h * 0.42), palette);
  const double rabbit = 0.38 * h;
  paintRabbit(painter, QRectF((w - rabbit) / 2, h * 0.96 - rabbit, rabbit, rabbit), palette);
}

void paintSpace(QPainter& painter, const QSizeF& size, const shell::ui::Palette& palette) {
  const double w = size.width();
  const double h = size.height();
  paintVerticalGradient(painter, size, colour(palette, C::SpaceTop),
                        colour(palette, C::SpaceBottom));
  painter.setPen(Qt::NoPen);
  for (const CoverStar& star : kStars) {
    painter.setBrush(colour(palette, star.size >= 3 ? C::Star : C::DimStar));
    painter.drawEllipse(QPointF(w * star.left / 100, h * star.top / 100), star.size / 2,
                        star.size / 2);
  }
  const double saturn = std::clamp(0.24 * w, 5 * kBaseTextPx, 9 * kBaseTextPx);
  paintSaturn(painter, QRectF(w * 0.94 - saturn, h * 0.10, saturn, saturn * 100 / 140), palette);
  const double moon = std::clamp(0.10 * w, 2 * kBaseTextPx, 3.5 * kBaseTextPx);
  painter.setOpacity(0.9);
  paintMoon(painter, QRectF(w * 0.08, h * 0.86 - moon, moon, moon), palette);
  painter.setOpacity(1);
  paintKey(painter, QPointF(w / 2, h * 0.10), 2.4 * kBaseTextPx, QStringLiteral("j"), palette);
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
    QPainterPath arrow(QPointF(6, 0));
    arrow.lineTo(6, 22);
    arrow.moveTo(1, 17);
    arrow.lineTo(6, 23);
    arrow.lineTo(11, 17);
    QPen dashed = outline(gameColour(palette, GameColour::Ink), 2);
    dashed.setCapStyle(Qt::FlatCap);
    dashed.setDashPattern({1.5, 1.5});  // dashes of 3 px at width 2
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.setOpacity(0.6);
    painter.translate(top.x() - 6, top.y() + key + 8);
    painter.drawPath(arrow);
  } else {
    const double height = 0.56 * size.height();
    const double width = height * 100 / 170;
    paintRocket(painter,
                QRectF((size.width() - width) / 2, size.height() * 1.06 - height, width, height),
                palette);
  }
  painter.restore();
}

}  // namespace keystrel::games::ui
