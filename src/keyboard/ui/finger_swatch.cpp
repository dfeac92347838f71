#include "keyboard/ui/finger_swatch.h"

#include <QPainter>

#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {

FingerSwatch::FingerSwatch(const shell::ui::Palette& palette, Finger finger, int size,
                           QWidget* parent)
    : QWidget(parent), m_palette(palette), m_finger(finger) {
  setFixedSize(size, size);
  connect(&palette, &shell::ui::Palette::changed, this, qOverload<>(&QWidget::update));
}

void FingerSwatch::setFinger(Finger finger) {
  m_finger = finger;
  update();
}

void FingerSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_palette.color(m_finger));
  painter.drawEllipse(QRectF(rect()));
}

}  // namespace keystrel::keyboard::ui
