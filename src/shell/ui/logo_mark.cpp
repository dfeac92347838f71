/*
 * Paints the logo from overlapping rounded shapes in palette colours, back to front, so the order
 * of the calls decides what covers what.
 */
#include "shell/ui/logo_mark.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

void roundedRect(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  painter.fillPath(path, fill);
}

}  // namespace

void paintLogoMark(QPainter& painter, const QRectF& box, const Palette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(box.topLeft());
  // Each axis has its own factor: a 64 × 32 box doubles the widths and leaves the heights.
  painter.scale(box.width() / 32.0, box.height() / 32.0);
  // This shape reaches down to 31 and the face only to 27.9, so a strip stays visible below it.
  roundedRect(painter, {1, 4, 30, 27}, 7.5, palette.color(ColourRole::KeyEdge));
  QPainterPath face;
  face.addRoundedRect(QRectF(1.6, 1.6, 28.8, 26.3), 6.9, 6.9);
  painter.fillPath(face, palette.color(ColourRole::KeyFace));
  painter.strokePath(face, QPen(palette.color(ColourRole::KeyBorder), 1.2));
  roundedRect(painter, {14.1, 8, 3.8, 14}, 1.9, palette.color(ColourRole::Primary));
  roundedRect(painter, {8.5, 7.4, 15, 3.8}, 1.9, palette.color(ColourRole::Foreground));
  painter.restore();
}

}  // namespace keystrel::shell::ui
