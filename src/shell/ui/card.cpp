/*
 * Draws a filled rounded rectangle with a thin border, either through a caller's painter or as the
 * whole look of CardWidget, which repaints when the theme changes.
 */
#include "shell/ui/card.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

void paintCard(QPainter& painter, const QRect& rect, const Palette& palette, double radius,
               ColourRole fill) {
  // Keeps the antialiasing and the pen from leaking into the caller's later drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  // Half a pixel in, so the border lands on whole pixels.
  card.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.fillPath(card, palette.color(fill));
  painter.setPen(QPen(palette.color(ColourRole::Border), 1));
  painter.drawPath(card);
  painter.restore();
}

// The palette is held by reference and read at each paint, so it must outlive the widget.
CardWidget::CardWidget(const Palette& palette, double radius, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_radius(radius) {
  repaintOnThemeChange(this, palette);
}

void CardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintCard(painter, rect(), m_palette, m_radius);
}

}  // namespace keystrel::shell::ui
