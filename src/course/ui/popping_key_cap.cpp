/*
 * Shows a key cap that grows and fades in at each press. The cap is a hidden child that only holds
 * the look and the size; a tween running from 0 to 1 triggers the repaints, and painting renders
 * the cap through a scaled painter.
 */
#include "course/ui/popping_key_cap.h"

#include <QPainter>

#include "keyboard/ui/key_cap.h"
#include "shell/ui/tween.h"

namespace keystrel::course::ui {

PoppingKeyCap::PoppingKeyCap(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                             QWidget* parent)
    : QWidget(parent)
    , m_cap(new keyboard::ui::KeyCap(palette, {}, this))
    , m_pop(new shell::ui::Tween(motion, kPopMs, shell::kEaseOut, this)) {
  m_cap->setStyle(keyboard::ui::kKeyCapExplore);
  m_cap->setTone(keyboard::ui::KeyCapTone::Lit);
  m_cap->hide();
  // At rest the tween stands at 1, so the cap is drawn full size and opaque before the first pop.
  m_pop->jumpTo(1);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(m_pop, &shell::ui::Tween::valueChanged, this, qOverload<>(&QWidget::update));
}

void PoppingKeyCap::pop(const QString& label, keyboard::Finger finger) {
  m_cap->setText(label);
  m_cap->setFinger(finger);
  // No layout manages the hidden cap, so it is sized by hand for the new label before it is
  // rendered.
  m_cap->resize(m_cap->sizeHint());
  updateGeometry();
  // Going back to 0 first restarts the pop even when the last one is still running.
  m_pop->jumpTo(0);
  m_pop->animateTo(1);
  update();
}

QString PoppingKeyCap::text() const {
  return m_cap->text();
}

bool PoppingKeyCap::isPopping() const {
  return m_pop->isRunning();
}

QSize PoppingKeyCap::sizeHint() const {
  return m_cap->sizeHint();
}

void PoppingKeyCap::paintEvent(QPaintEvent*) {
  const double progress = m_pop->value();
  const double scale = kStartScale + (1.0 - kStartScale) * progress;
  QPainter painter(this);
  painter.setOpacity(kStartOpacity + (1.0 - kStartOpacity) * progress);
  const QPointF centre = QRectF(rect()).center();
  // Read from the last step up: the cap's centre moves to the origin, is scaled there, then moves
  // to the widget's centre, so it grows evenly on all sides. Halfway, at 0.5, the scale is 0.95
  // and the opacity 0.75.
  painter.translate(centre);
  painter.scale(scale, scale);
  painter.translate(-QRectF(QPointF(0, 0), QSizeF(m_cap->size())).center());
  m_cap->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

}  // namespace keystrel::course::ui
