#include "shell/ui/controls/soft_shadow.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/box_blur.h"
#include "shell/ui/colour.h"

namespace keystrel::shell::ui {
namespace {

QImage layerImage(const QSize& size, double radius, qreal ratio, const ShadowLayer& layer) {
  const QSize full(size.width() + 2 * kSoftShadowMargin, size.height() + 2 * kSoftShadowMargin);
  QImage image(full * ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    const double grow = layer.spread;
    const QRectF shape =
        QRectF(kSoftShadowMargin, kSoftShadowMargin + layer.drop, size.width(), size.height())
            .adjusted(-grow, -grow, grow, grow);
    QPainterPath path;
    const double corner = std::max(0.0, radius + grow);
    path.addRoundedRect(shape, corner, corner);
    painter.fillPath(path, withOpacity(Qt::black, layer.opacity));
  }
  return blurred(image, layer.blur / 2.0 * ratio);
}

}  // namespace

QImage softShadowDrawnWhole(const QSize& size, double radius, qreal devicePixelRatio,
                            const SoftShadowStyle& style) {
  const QSize full(size.width() + 2 * kSoftShadowMargin, size.height() + 2 * kSoftShadowMargin);
  QImage result(full * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  {
    QPainter painter(&result);
    for (const ShadowLayer& layer : style.layers)
      painter.drawImage(0, 0, layerImage(size, radius, devicePixelRatio, layer));
  }
  result.setDevicePixelRatio(devicePixelRatio);
  return result;
}

namespace {

// How far in from the shape's edges the shadow still changes: its corners, drop and blur.
int shadowReach(double radius, const SoftShadowStyle& style) {
  double reach = 0;
  for (const ShadowLayer& layer : style.layers) {
    reach =
        std::max(reach, radius + std::abs(layer.spread) + std::abs(layer.drop) + 2 * layer.blur);
  }
  return static_cast<int>(std::ceil(reach)) + 2;
}

// Where a pixel of the whole shadow comes from in one made smaller: the near edge as it is, the
// far edge counted from its end, and the middle all alike.
int sourceOf(int at, int whole, int part, int nearEdge) {
  if (at < nearEdge) return at;
  const int farEdge = part - nearEdge;
  if (at >= whole - farEdge) return at - (whole - part);
  return nearEdge;
}

}  // namespace

QImage softShadow(const QSize& size, double radius, qreal devicePixelRatio,
                  const SoftShadowStyle& style) {
  // Blurring is the cost, and it grows with the size; but the rows and columns farther in than
  // the reach are all alike. So a large shadow is made only as large as its corners need, with
  // one middle row and column, then stretched. Whole pixel ratios keep that exact.
  const int reach = shadowReach(radius, style);
  const int scale = static_cast<int>(std::lround(devicePixelRatio));
  const QSize small(std::min(size.width(), 2 * reach + 1), std::min(size.height(), 2 * reach + 1));
  if (small == size || scale != devicePixelRatio) {
    return softShadowDrawnWhole(size, radius, devicePixelRatio, style);
  }
  const QImage part = softShadowDrawnWhole(small, radius, devicePixelRatio, style);
  const QSize whole =
      QSize(size.width() + 2 * kSoftShadowMargin, size.height() + 2 * kSoftShadowMargin) * scale;
  QImage result(whole, QImage::Format_ARGB32_Premultiplied);
  const int nearEdge = (kSoftShadowMargin + reach) * scale;
  for (int y = 0; y < whole.height(); ++y) {
    const auto* from = reinterpret_cast<const quint32*>(
        part.constScanLine(sourceOf(y, whole.height(), part.height(), nearEdge)));
    auto* to = reinterpret_cast<quint32*>(result.scanLine(y));
    for (int x = 0; x < whole.width(); ++x)
      to[x] = from[sourceOf(x, whole.width(), part.width(), nearEdge)];
  }
  result.setDevicePixelRatio(devicePixelRatio);
  return result;
}

}  // namespace keystrel::shell::ui
