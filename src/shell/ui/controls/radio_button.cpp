/*
 * Draws and drives one option of a single choice in two looks, picked by the style's segment flag:
 * a circle with a label beside it, or a rounded box with centred text. The size hint, the focus
 * ring and the painting each branch on that flag and have to agree. A click can only choose the
 * option; clearing it is left to the code that groups the options, and so are the arrow, Home and
 * End keys.
 */
#include "shell/ui/controls/radio_button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

RadioButton::RadioButton(const Palette& palette, const QString& label, QWidget* parent,
                         const RadioButtonStyle& style)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_style(style)
    , m_ring(new FocusRing(palette, this, kFocusOutline)) {
  installAccessibility();
  setCheckable(true);
  setAutoExclusive(false);  // the group decides, so that disabled options are respected
  // ClickFocus keeps the option out of the Tab order until other code gives it a wider policy.
  setFocusPolicy(Qt::ClickFocus);
  // Font and text must be set before the ring's shape: circleRect goes by sizeHint, which measures
  // both.
  setFont(fontFor(style.label));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setText(label);
  setAccessibleName(label);
  if (style.segment) {
    m_ring->setRadius(style.radius);
  } else {
    m_ring->setShape(circleRect(), style.circle / 2.0);
  }
  repaintOnThemeChange(this, palette);
}

QRect RadioButton::circleRect() const {
  // A circle of 16 beside text 20 high sits at (20 - 16) / 2 = 2 from the top. This goes by the
  // hinted height, which the Fixed size policy keeps in a layout.
  return {0, (sizeHint().height() - m_style.circle) / 2, m_style.circle, m_style.circle};
}

QSize RadioButton::sizeHint() const {
  const QFontMetrics metrics(font());
  if (m_style.segment) {
    return {metrics.horizontalAdvance(text()) + 2 * m_style.segmentPaddingX, m_style.segmentHeight};
  }
  // Without text the gap goes too. A circle of 16, a gap of 8 and text 50 wide make 16 + 8 + 50 =
  // 74.
  const int textWidth = text().isEmpty() ? 0 : m_style.gap + metrics.horizontalAdvance(text());
  return {m_style.circle + textWidth, std::max(m_style.circle, metrics.height())};
}

bool RadioButton::hitButton(const QPoint& pos) const {
  return rect().contains(pos);  // the label chooses too
}

void RadioButton::nextCheckState() {
  // The default would toggle, so a click on the chosen option would leave none chosen.
  setChecked(true);
}

void RadioButton::checkStateSet() {
  QAccessible::State changed;
  // This flag names the state that changed, not its new value, so it is set when the option is
  // cleared as well; addAccessibleStates gives the value.
  changed.checked = true;
  notifyStateChange(this, changed);
}

void RadioButton::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
  if (clickOnEnter(*this, *event)) return;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      // An ignored key press goes on to the parent widget, while QAbstractButton would use the
      // arrow keys itself to move the focus.
      event->ignore();
      return;
    default:
      QAbstractButton::keyPressEvent(event);
  }
}

void RadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(kDisabledOpacity);

  const RadioButtonColours& colours = m_style.colours.in(m_palette.theme());
  if (m_style.segment) {
    paintSegment(painter, colours);
    return;
  }
  // The half-pixel inset keeps the 1 px outline inside the circle's square, on whole pixels.
  const QRectF circle = QRectF(circleRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (!colours.fill.isNone()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolve(m_palette, colours.fill));
    painter.drawEllipse(circle);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(resolve(m_palette, isChecked() ? colours.checkedEdge : colours.edge), 1.0));
  painter.drawEllipse(circle);
  if (isChecked()) {
    // A dot of 6 in a circle of 16 is inset by (16 - 6) / 2 = 5 on each side, which keeps it
    // centred.
    const double inset = (m_style.circle - m_style.dot) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolve(m_palette, colours.dot));
    painter.drawEllipse(QRectF(circleRect()).adjusted(inset, inset, -inset, -inset));
  }
  if (!text().isEmpty()) {
    painter.setPen(resolve(m_palette, colours.label));
    painter.drawText(QRect(m_style.circle + m_style.gap, 0, width(), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
  }
}

// Has no dot: the checked state shows through the colours of the fill, edge and label instead. A
// fully transparent fill or edge is skipped.
void RadioButton::paintSegment(QPainter& painter, const RadioButtonColours& colours) {
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, m_style.radius, m_style.radius);
  const QColor fill = resolve(m_palette, isChecked() ? colours.checkedFill : colours.fill);
  if (fill.alpha() > 0) painter.fillPath(shape, fill);
  const QColor edge = resolve(m_palette, isChecked() ? colours.checkedEdge : colours.edge);
  if (edge.alpha() > 0) {
    painter.setPen(QPen(edge, 1.0));
    painter.drawPath(shape);
  }
  painter.setFont(fontFor(m_style.segmentLabel));
  painter.setPen(resolve(m_palette, isChecked() ? colours.checkedLabel : colours.label));
  painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace keystrel::shell::ui
