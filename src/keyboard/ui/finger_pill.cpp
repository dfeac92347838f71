/*
 * Implements a checkable, fully rounded button that shows a finger's colour as a dot beside its
 * text. The checked state, held by the Qt base class, selects the pressed or idle colours when
 * painting and is also what assistive technology is told. Sizes come from the style, and
 * sizeHint() and paintEvent() must add them up in the same way or the text will not fit.
 */
#include "keyboard/ui/finger_pill.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {

FingerPill::FingerPill(const shell::ui::Palette& palette, Finger finger, const QString& text,
                       QWidget* parent, const FingerPillStyle& style)
    : QAbstractButton(parent), m_palette(palette), m_finger(finger), m_style(style) {
  installAccessibility();
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFont(shell::ui::fontFor(shell::ui::TextStyle{style.textPx, style.weight}));
  auto* ring = new shell::ui::FocusRing(palette, this);
  // Half the height follows the round ends: 16 for a height of 32.
  ring->setRadius(style.height / 2.0);
  shell::ui::repaintOnThemeChange(this, palette);
}

QSize FingerPill::sizeHint() const {
  const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
  // With the default style the fixed part is 2 * 12 + 10 + 8 = 42, so a text 40.2 wide gives 82.2,
  // rounded up to 83 so that the last letter is not cut.
  return {static_cast<int>(std::ceil(2 * m_style.paddingX + m_style.dot + m_style.gap + textWidth)),
          m_style.height};
}

void FingerPill::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void FingerPill::checkStateSet() {
  // The bit set here names the state that changed, not its new value, so it is true on unchecking
  // too; addAccessibleStates() reports the current value.
  QAccessible::State changed;
  changed.checked = true;
  notifyStateChange(this, changed);
  update();
}

void FingerPill::keyPressEvent(QKeyEvent* event) {
  // Keys that clickOnEnter() does not handle must reach the base class, which handles Space.
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void FingerPill::paintEvent(QPaintEvent*) {
  using shell::ui::resolve;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const FingerPillColours& colours = m_style.colours.in(m_palette.theme());
  const bool pressed = isChecked();
  // The half-pixel inset centres the 1 px border on pixel centres, so it stays sharp and inside
  // the widget.
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(body, body.height() / 2, body.height() / 2);
  painter.fillPath(path, resolve(m_palette, pressed ? colours.pressedFill : colours.fill));
  painter.strokePath(path,
                     QPen(resolve(m_palette, pressed ? colours.pressedEdge : colours.edge), 1));
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_palette.color(m_finger));
  painter.drawEllipse(
      QRectF(m_style.paddingX, (height() - m_style.dot) / 2.0, m_style.dot, m_style.dot));
  painter.setPen(resolve(m_palette, pressed ? colours.pressedText : colours.text));
  const double textLeft = m_style.paddingX + m_style.dot + m_style.gap;
  painter.drawText(QRectF(textLeft, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
}

}  // namespace keystrel::keyboard::ui
