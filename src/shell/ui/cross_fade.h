#pragma once

#include <QPainter>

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

}  // namespace keystrel::shell::ui
