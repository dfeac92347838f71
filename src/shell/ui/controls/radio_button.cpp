#include "shell/ui/controls/radio_button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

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
  setFocusPolicy(Qt::ClickFocus);
  setFont(interfaceFont(style.textPx));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setText(label);
  setAccessibleName(label);
  m_ring->setShape(circleRect(), style.circle / 2.0);
  connect(&palette, &Palette::changed, this, qOverload<>(&QWidget::update));
}

QRect RadioButton::circleRect() const {
  return {0, (sizeHint().height() - m_style.circle) / 2, m_style.circle, m_style.circle};
}

QSize RadioButton::sizeHint() const {
  const QFontMetrics metrics(font());
  const int textWidth = text().isEmpty() ? 0 : m_style.gap + metrics.horizontalAdvance(text());
  return {m_style.circle + textWidth, std::max(m_style.circle, metrics.height())};
}

bool RadioButton::hitButton(const QPoint& pos) const {
  return rect().contains(pos);  // the label chooses too
}

void RadioButton::nextCheckState() {
  setChecked(true);
}

void RadioButton::checkStateSet() {
  QAccessible::State changed;
  changed.checked = true;
  notifyStateChange(this, changed);
}

void RadioButton::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void RadioButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      event->ignore();
      return;
    default:
      QAbstractButton::keyPressEvent(event);
  }
}

void RadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(0.5);

  const QRectF circle = QRectF(circleRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (m_palette.isDark()) {
    QColor fill = m_palette.color(ColourRole::Input);
    fill.setAlphaF(fill.alphaF() * 0.3f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(m_palette.color(isChecked() ? ColourRole::Primary : ColourRole::Input), 1.0));
  painter.drawEllipse(circle);
  if (isChecked()) {
    const double inset = (m_style.circle - m_style.dot) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_palette.color(ColourRole::Primary));
    painter.drawEllipse(QRectF(circleRect()).adjusted(inset, inset, -inset, -inset));
  }
  if (!text().isEmpty()) {
    painter.setPen(m_palette.color(ColourRole::Foreground));
    painter.drawText(QRect(m_style.circle + m_style.gap, 0, width(), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
  }
}

}  // namespace keystrel::shell::ui
