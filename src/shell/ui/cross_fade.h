#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace keystrel::shell::ui {

// Draws a look part way to another as two pictures: the new look fades in over the old. When
// the old look has a halo the new one lacks, the old fades out over the new instead, so the
// halo dims rather than vanishing at the end. `draw(look)` draws one look; this sets the
// painter's opacity around it.
template <typename Look, typename Draw>
void paintCrossFade(QPainter& painter, const Look& from, const Look& to, double progress,
                    bool haloLeaves, Draw&& draw) {
  const auto drawAt = [&](const Look& look, double opacity) {
    if (opacity <= 0) return;
    painter.setOpacity(opacity);
    draw(look);
  };
  if (progress >= 1 || from == to) {
    drawAt(to, 1);
  } else if (haloLeaves) {
    drawAt(to, 1);
    drawAt(from, 1 - progress);
  } else {
    drawAt(from, 1);
    drawAt(to, progress);
  }
  painter.setOpacity(1);
}

// A picture and where its top-left corner goes, in whole logical pixels.
struct PlacedPicture {
  QPixmap pixmap;
  QPoint origin;
  bool isNull() const { return pixmap.isNull(); }
  QRect rect() const;
  bool operator==(const PlacedPicture& other) const {
    return pixmap.cacheKey() == other.pixmap.cacheKey() && origin == other.origin;
  }
};

// What `paintCrossFade` of two pictures shows at `progress`, kept as one picture over both. A
// change cut short goes on from this picture to the next look, so no look part way between two
// is ever drawn from its shapes.
PlacedPicture frozenCrossFade(const PlacedPicture& from, const PlacedPicture& to, double progress,
                              bool haloLeaves);

}  // namespace keystrel::shell::ui
