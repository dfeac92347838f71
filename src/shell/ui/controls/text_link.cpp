/*
 * Draws a pressable run of text, underlined while the pointer is over it. refreshFont() turns the
 * style into the widget's font, sizeHint() measures the text in that font, and paintEvent() draws
 * from the same metrics. The hint and the painting both work out the underline from the baseline,
 * so a change to one has to be made in the other.
 */
#include "shell/ui/controls/text_link.h"

#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/role_colour.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr double kUnderlineWidth = 1.0;

}  // namespace

TextLink::TextLink(const Palette& palette, const QString& text, const TextLinkStyle& style,
                   QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_style(style)
    , m_ring(new FocusRing(palette, this, kFocusOutline)) {
  installAccessibility();
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // Fixed both ways, so a layout does not stretch the clickable area beyond the size hint.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_ring->setRadius(kRadiusSmall);
  repaintOnThemeChange(this, palette);
  setText(text);
  refreshFont();
}

// The base setText is not virtual, so a call through a QAbstractButton pointer bypasses this and
// leaves the accessible name as it was.
void TextLink::setText(const QString& text) {
  QAbstractButton::setText(text);
  setAccessibleName(text);
  updateGeometry();
  update();
}

void TextLink::setStyle(const TextLinkStyle& style) {
  m_style = style;
  refreshFont();
}

// Starts from a blank QFont rather than the current one, so a size or weight from an earlier style
// does not linger: going from kTextLink to kPlainTextLink drops the 14 pixels.
void TextLink::refreshFont() {
  // Only what the style names is set; the rest is inherited, so a plain link follows the
  // text it sits in.
  setFont(styledFont(QFont(), m_style.text));
  updateGeometry();
  update();
}

QSize TextLink::sizeHint() const {
  const QFontMetrics metrics(font());
  // The underline can reach below the font's own height. With an ascent of 14, a height of 17 and
  // an offset of 4, its bottom is 14 + ceil(4 + 1) = 19, so the widget is 19 high.
  const int underlineBottom =
      metrics.ascent() + static_cast<int>(std::ceil(m_style.underlineOffset + kUnderlineWidth));
  return {metrics.horizontalAdvance(text()), std::max(metrics.height(), underlineBottom)};
}

void TextLink::keyPressEvent(QKeyEvent* event) {
  // A link answers Enter, not Space.
  if (clickOnEnter(*this, *event)) return;
  // Returning early keeps the base class from treating these keys as a press, and ignoring the
  // event lets Qt offer it to the parent widget.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
    event->ignore();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

// Mirrors keyPressEvent(), so both halves of a Space or Select stroke are passed on.
void TextLink::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
    event->ignore();
    return;
  }
  QAbstractButton::keyReleaseEvent(event);
}

void TextLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!isEnabled()) painter.setOpacity(kDisabledOpacity);
  const QColor colour = m_style.text.colour ? m_palette.color(*m_style.text.colour)
                                            : palette().color(QPalette::WindowText);
  const QFontMetrics metrics(font());
  painter.setPen(colour);
  painter.drawText(QPoint(0, metrics.ascent()), text());
  if (isEnabled() && isPointerOver(*this)) {
    const double y = metrics.ascent() + m_style.underlineOffset;
    painter.fillRect(QRectF(0, y, metrics.horizontalAdvance(text()), kUnderlineWidth), colour);
  }
}

}  // namespace keystrel::shell::ui
