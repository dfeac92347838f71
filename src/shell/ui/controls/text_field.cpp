/*
 * Paints a one-line text field's fill and edge itself, then lets QLineEdit draw the text,
 * selection and cursor over them. Colours take two routes: refresh() copies the text and selection
 * colours into the Qt palette, while paintEvent() resolves the fill and edge afresh each time. A
 * theme change therefore has to run refresh(), but a change of validity needs only a repaint.
 */
#include "shell/ui/controls/text_field.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

TextField::TextField(const Palette& palette, const QString& accessibleName, QWidget* parent,
                     const TextFieldStyle& style)
    : QLineEdit(parent)
    , m_palette(palette)
    , m_style(style)
    , m_ring(new FocusRing(palette, this, kFocusOutline)) {
  setAccessibleName(accessibleName);
  setFrame(false);
  setFixedHeight(style.height);
  if (style.width > 0) setFixedWidth(style.width);
  setTextMargins(style.paddingX, 0, style.paddingX, 0);
  setFont(fontFor(style.text));
  setAttribute(Qt::WA_MacShowFocusRect, false);
  m_ring->setRadius(style.radius);
  repaintOnThemeChange(this, palette, [this] { refresh(); });
  refresh();
}

void TextField::setInvalid(const QString& reason) {
  // Repeating the same reason, or clearing a field that is already valid, stops here without a
  // repaint.
  if (reason == m_invalidReason) return;
  m_invalidReason = reason;
  setAccessibleDescription(reason);
  update();
}

void TextField::refresh() {
  const TextFieldColours& colours = m_style.colours.in(m_palette.theme());
  QPalette qtColours = palette();
  // The field paints its own surface; Qt draws only the text and the cursor on it.
  qtColours.setColor(QPalette::Base, Qt::transparent);
  qtColours.setColor(QPalette::Text, resolve(m_palette, colours.text));
  qtColours.setColor(QPalette::Highlight, m_palette.color(kRingRole));
  qtColours.setColor(QPalette::HighlightedText, m_palette.color(ColourRole::PrimaryForeground));
  setPalette(qtColours);
  update();
}

void TextField::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(kDisabledOpacity);
    const TextFieldColours& colours = m_style.colours.in(m_palette.theme());
    QPainterPath shape;
    // Each side moves in by half a pixel so that the 1-pixel stroke, centred on the path, fills
    // whole pixels. At a height of 36 the path runs from 0.5 to 35.5 and the stroke stays within 0
    // to 36.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_style.radius,
                         m_style.radius);
    const QColor fill = resolve(m_palette, colours.fill);
    if (fill.alpha() > 0) painter.fillPath(shape, fill);
    painter.setPen(QPen(resolve(m_palette, isInvalid() ? colours.invalidEdge : colours.edge), 1.0));
    painter.drawPath(shape);
  }
  // The block above has ended its painter by now; Qt allows only one active painter on a widget at
  // a time.
  QLineEdit::paintEvent(event);
}

}  // namespace keystrel::shell::ui
