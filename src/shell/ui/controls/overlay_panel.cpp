/*
 * Paints the surface behind an overlay's contents in one of two shapes. With borders on all four
 * edges it is a rounded box with an outline; with fewer it is a plain rectangle with a strip along
 * each chosen edge, and the radius plays no part in this painting. Colours are looked up at each
 * paint, so a theme change needs only a repaint.
 */
#include "shell/ui/controls/overlay_panel.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

OverlayPanel::OverlayPanel(const Palette& palette, const OverlayPanelStyle& style,
                           QAccessible::Role role, QWidget* parent)
    : QWidget(parent), m_palette(palette), m_style(style), m_role(role) {
  installAccessibility();
  repaintOnThemeChange(this, palette);
}

void OverlayPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor fill = m_palette.color(m_style.fill);
  const QColor border = m_palette.color(m_style.border);
  if (m_style.borders == Qt::Edges(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge)) {
    // A 1 px pen is centred on its path, so the half-pixel inset makes the line fill exactly the
    // outermost pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, m_style.radius, m_style.radius);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, 1.0));
    painter.drawPath(shape);
    return;
  }
  painter.fillRect(rect(), fill);
  const QRectF r(rect());
  if (m_style.borders & Qt::LeftEdge) painter.fillRect(QRectF(0, 0, 1, r.height()), border);
  if (m_style.borders & Qt::RightEdge)
    painter.fillRect(QRectF(r.width() - 1, 0, 1, r.height()), border);
  if (m_style.borders & Qt::TopEdge) painter.fillRect(QRectF(0, 0, r.width(), 1), border);
  if (m_style.borders & Qt::BottomEdge)
    painter.fillRect(QRectF(0, r.height() - 1, r.width(), 1), border);
}

}  // namespace keystrel::shell::ui
