#pragma once

#include <QImage>
#include <QSize>

namespace keystrel::shell::ui {

// Room the shadow takes around the shape on every side.
inline constexpr int kSoftShadowMargin = 28;

// The soft, slightly lowered shadow of a floating panel of the given size and corner
// radius, drawn in an image kSoftShadowMargin larger on every side.
QImage softShadow(const QSize& size, double radius, qreal devicePixelRatio);

}  // namespace keystrel::shell::ui
