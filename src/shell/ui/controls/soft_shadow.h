#pragma once

#include <array>

#include <QImage>
#include <QSize>

namespace keystrel::shell::ui {

// Room the shadow takes around the shape on every side.
inline constexpr int kSoftShadowMargin = 28;

// One layer of a shadow: the shape shrunk by `spread`, lowered by `drop`, blurred, in black.
struct ShadowLayer {
  double drop;
  double blur;  // as a blur radius; the Gaussian's deviation is half of it
  double spread;
  double opacity;
};

struct SoftShadowStyle {
  std::array<ShadowLayer, 2> layers;
};

// A floating panel's: one wide, faint layer and one close, sharper one.
inline constexpr SoftShadowStyle kPanelShadow{{{{10.0, 15.0, -3.0, 0.1}, {4.0, 6.0, -4.0, 0.1}}}};

// The soft, slightly lowered shadow of a floating panel of the given size and corner
// radius, drawn in an image kSoftShadowMargin larger on every side.
QImage softShadow(const QSize& size, double radius, qreal devicePixelRatio,
                  const SoftShadowStyle& style = kPanelShadow);
// The same, blurred at its whole size: what `softShadow` must equal.
QImage softShadowDrawnWhole(const QSize& size, double radius, qreal devicePixelRatio,
                            const SoftShadowStyle& style = kPanelShadow);

}  // namespace keystrel::shell::ui
