#include "shell/ui/line_icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace keystrel::shell::ui {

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

}  // namespace keystrel::shell::ui
