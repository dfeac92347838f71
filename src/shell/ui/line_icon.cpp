/*
 * Turns embedded SVG files into pixmaps of a given colour, size and pixel ratio. Drawing goes
 * through the shared drawing cache, and CachedLineIcon keeps one result in front of it for widgets
 * that paint the same icon again and again. Labels hold a finished pixmap instead and are given a
 * new one when the theme changes.
 */
#include "shell/ui/line_icon.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "shell/ui/drawing_cache.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr char kIconProperty[] = "lineIcon";

}  // namespace

QPixmap lineIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio) {
  // Every new screen asks for the same few icons; reading and rendering the drawing is shared.
  DrawingKey key(u"line-icon");
  key.add(name).add(colour);
  return sharedDrawing(key, QSize(size, size), devicePixelRatio, [&](QPainter& painter) {
    // The icons are drawn in "currentColor", which is swapped for the colour asked for.
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // HexRgb leaves out the alpha, so a half-transparent red becomes "#ff0000" here; the painter's
    // opacity below brings it back.
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    // A file that cannot be opened leaves the data empty, which ends here with nothing painted.
    if (!renderer.isValid()) return;
    painter.setOpacity(colour.alphaF());
    renderer.render(&painter, QRectF(0, 0, size, size));
  });
}

// The reference is to the member, so a later call with other arguments changes the pixmap behind
// it.
const QPixmap& CachedLineIcon::get(const QString& name, const QColor& colour, int size,
                                   qreal devicePixelRatio) {
  if (m_pixmap.isNull() || name != m_name || colour != m_colour || size != m_size ||
      devicePixelRatio != m_ratio) {
    m_name = name;
    m_colour = colour;
    m_size = size;
    m_ratio = devicePixelRatio;
    m_pixmap = lineIcon(name, colour, size, devicePixelRatio);
  }
  return m_pixmap;
}

QLabel* lineIconLabel(const Palette& palette, const QString& name, ColourRole role, int size,
                      QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setProperty(kIconProperty, name);
  // The palette is captured by reference and must outlive the redraws; the role is looked up anew
  // on each run.
  const auto draw = [label, name, role, size, &palette] {
    label->setPixmap(lineIcon(name, palette.color(role), size, label->devicePixelRatioF()));
  };
  draw();
  repaintOnThemeChange(label, palette, draw);
  return label;
}

QString lineIconLabelName(const QLabel* label) {
  return label->property(kIconProperty).toString();
}

}  // namespace keystrel::shell::ui
