/*
 * Flattens a part-way fade between two placed pictures into one pixmap spanning both.
 */
#include "shell/ui/cross_fade.h"

namespace keystrel::shell::ui {

QRect PlacedPicture::rect() const {
  if (pixmap.isNull()) return {};
  // A pixmap's size is in device pixels: 200 by 100 at a ratio of 2 covers 100 by 50 logical
  // pixels.
  return {origin, (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize()};
}

PlacedPicture frozenCrossFade(const PlacedPicture& from, const PlacedPicture& to, double progress,
                              bool haloLeaves) {
  if (progress >= 1 || from.isNull() || from == to) return to;
  if (to.isNull()) return from;
  const QRect area = from.rect().united(to.rect());
  const qreal ratio = to.pixmap.devicePixelRatio();
  QPixmap pixmap(area.size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  {
    // Scoped so that the painter ends before the pixmap is moved out.
    QPainter painter(&pixmap);
    paintCrossFade(painter, from, to, progress, haloLeaves, [&](const PlacedPicture& picture) {
      painter.drawPixmap(picture.origin - area.topLeft(), picture.pixmap);
    });
  }
  return {std::move(pixmap), area.topLeft()};
}

}  // namespace keystrel::shell::ui
