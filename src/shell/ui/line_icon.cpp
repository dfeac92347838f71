#include "shell/ui/line_icon.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr char kIconProperty[] = "lineIcon";

}  // namespace

QPixmap lineIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio) {
  // The icons are drawn in "currentColor", which is swapped for the colour asked for.
  QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
  QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());

  const int pixels = qCeil(size * devicePixelRatio);
  QPixmap pixmap(pixels, pixels);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  if (renderer.isValid()) {
    QPainter painter(&pixmap);
    painter.setOpacity(colour.alphaF());
    renderer.render(&painter);
  }
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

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
