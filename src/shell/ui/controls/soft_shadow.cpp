#include "shell/ui/controls/soft_shadow.h"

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

QImage softShadow(const QSize& size, double radius, qreal devicePixelRatio,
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

}  // namespace keystrel::shell::ui
