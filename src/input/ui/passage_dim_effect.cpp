/*
 * Takes the widget's picture as a pixmap, blurs it and paints it back fainter, with one amount
 * scaling both.
 */
#include "input/ui/passage_dim_effect.h"

#include <QPainter>

#include "shell/ui/box_blur.h"

namespace keystrel::input::ui {

PassageDimEffect::PassageDimEffect(qreal dimmedOpacity, qreal blurPx, QObject* parent)
    : QGraphicsEffect(parent), m_dimmedOpacity(dimmedOpacity), m_blurPx(blurPx) {
  // Matches the initial amount of 0: a disabled effect lets the widget draw directly.
  setEnabled(false);
}

void PassageDimEffect::setAmount(qreal amount) {
  if (amount == m_amount) return;
  m_amount = amount;
  setEnabled(amount > 0);
  update();
}

QRectF PassageDimEffect::boundingRectFor(const QRectF& rect) const {
  // Room for the blur to bleed out: blur 2 at amount 0.5 adds 3 on each side.
  const qreal spread = 3 * m_blurPx * m_amount;
  return rect.adjusted(-spread, -spread, spread, spread);
}

void PassageDimEffect::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
  if (source.isNull()) return;
  const qreal ratio = source.devicePixelRatio();
  const QImage image = shell::ui::blurred(source.toImage(), m_blurPx * m_amount * ratio);

  const QTransform restore = painter->worldTransform();
  // The offset is in device coordinates, so the painter's own transform must not be applied to it
  // again.
  painter->setWorldTransform(QTransform());
  // With a dimmed opacity of 0.4, amount 0.5 gives 1 - 0.6 * 0.5 = 0.7.
  painter->setOpacity(1.0 - (1.0 - m_dimmedOpacity) * m_amount);
  painter->drawImage(offset, image);
  painter->setOpacity(1.0);
  painter->setWorldTransform(restore);
}

}  // namespace keystrel::input::ui
