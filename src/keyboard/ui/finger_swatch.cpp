/*
 * Draws a round dot in a finger's colour, both as a widget and as a pixmap that other painting
 * code can use. The widget keeps only the finger and asks for the picture on each paint, so a
 * theme change needs just a repaint.
 */
#include "keyboard/ui/finger_swatch.h"

#include <QPainter>

#include "shell/ui/drawing_cache.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {

FingerSwatch::FingerSwatch(const shell::ui::Palette& palette, Finger finger, int size,
                           QWidget* parent)
    : QWidget(parent), m_palette(palette), m_finger(finger) {
  setFixedSize(size, size);
  shell::ui::repaintOnThemeChange(this, palette);
}

void FingerSwatch::setFinger(Finger finger) {
  if (finger == m_finger) return;
  m_finger = finger;
  update();
}

void FingerSwatch::paintEvent(QPaintEvent*) {
  QPainter(this).drawPixmap(0, 0, fingerDot(m_palette, m_finger, width(), devicePixelRatioF()));
}

QPixmap fingerDot(const shell::ui::Palette& palette, Finger finger, int size, qreal ratio) {
  const QColor colour = palette.color(finger);
  // The key holds the colour and not the finger, so fingers of equal colour can share a drawing,
  // and a new theme colour leads to a new one.
  return shell::ui::sharedDrawing(shell::ui::DrawingKey(u"finger-swatch").add(colour),
                                  QSize(size, size), ratio, [&](QPainter& painter) {
                                    painter.setRenderHint(QPainter::Antialiasing);
                                    painter.setPen(Qt::NoPen);
                                    painter.setBrush(colour);
                                    painter.drawEllipse(QRectF(0, 0, size, size));
                                  });
}

}  // namespace keystrel::keyboard::ui
