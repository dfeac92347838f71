/*
 * Fills a rectangle with a remembered colour role, looked up in the palette at each paint, or does
 * nothing until a role is set.
 */
#include "shell/ui/backdrop.h"

#include <QPainter>
#include <QWidget>

#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

void Backdrop::set(QWidget& widget, ColourRole role) {
  m_role = role;
  // Qt no longer clears the widget first, so its painting must cover every pixel.
  widget.setAttribute(Qt::WA_OpaquePaintEvent);
  widget.update();
}

void Backdrop::paint(QPainter& painter, const QRect& rect, const Palette& palette) const {
  if (m_role) painter.fillRect(rect, palette.color(*m_role));
}

}  // namespace keystrel::shell::ui
