/*
 * Draws a two-state switch as a rounded track with a sliding thumb and a label beside it. The
 * checked state lives in QAbstractButton; checkStateSet sends the tween towards 0 or 1, each tween
 * value asks for a repaint, and paintEvent takes the thumb's place and the colours from that value
 * rather than from the checked state.
 */
#include "shell/ui/controls/switch.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/cubic_bezier.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::shell::ui {

Switch::Switch(const Palette& palette, Motion& motion, const QString& label, QWidget* parent,
               const SwitchStyle& style)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_style(style)
    , m_slide(new Tween(motion, style.slideMs, kEaseOut, this))
    , m_ring(new FocusRing(palette, this, kFocusOutline)) {
  installAccessibility();
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  // Must precede the ring's shape below, since trackRect depends on the font's height. The label
  // can come later, as it affects only the width.
  setFont(fontFor(style.label));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_ring->setShape(trackRect(), style.trackHeight / 2.0);
  connect(m_slide, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
  repaintOnThemeChange(this, palette);
  setText(label);
}

// The base setText is not virtual, so a call through a QAbstractButton pointer skips the
// accessible name and the new size.
void Switch::setText(const QString& label) {
  QAbstractButton::setText(label);
  setAccessibleName(label);
  updateGeometry();
  update();
}

QRect Switch::trackRect() const {
  // Centres the track when the text is taller: a track of 18 beside text of 24 starts at 3.
  const int top = (sizeHint().height() - m_style.trackHeight) / 2;
  return {0, top, m_style.trackWidth, m_style.trackHeight};
}

QSize Switch::sizeHint() const {
  const QFontMetrics metrics(font());
  const int textWidth = text().isEmpty() ? 0 : m_style.gap + metrics.horizontalAdvance(text());
  return {m_style.trackWidth + textWidth, std::max(m_style.trackHeight, metrics.height())};
}

bool Switch::hitButton(const QPoint& pos) const {
  return rect().contains(pos);  // the label is part of the switch
}

void Switch::checkStateSet() {
  m_slide->animateTo(isChecked() ? 1.0 : 0.0);
  QAccessible::State changed;
  // This flag marks which state changed, not its new value, so it is true when switching off too.
  changed.checked = true;
  notifyStateChange(this, changed);
  update();
}

void Switch::addAccessibleStates(QAccessible::State& state) const {
  state.checkable = true;
  state.checked = isChecked();
}

void Switch::keyPressEvent(QKeyEvent* event) {
  if (!clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!isEnabled()) painter.setOpacity(kDisabledOpacity);

  const SwitchColours& colours = m_style.colours.in(m_palette.theme());
  const double on = m_slide->value();
  const QRectF track = trackRect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(resolve(m_palette, colours.trackOff));
  painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  // The on colour is laid over the off colour at the slide's progress, so the track fades between
  // them.
  if (on > 0) {
    painter.setBrush(withOpacity(resolve(m_palette, colours.trackOn), on));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  }

  // The same gap is left at both ends. A track of 32 by 18 with a thumb of 16 has an inset of 1
  // and a travel of 14, so the thumb goes from 1 to 15.
  const double inset = (m_style.trackHeight - m_style.thumb) / 2.0;
  const double travel = m_style.trackWidth - m_style.thumb - 2 * inset;
  const QRectF thumb(track.left() + inset + travel * on, track.top() + inset, m_style.thumb,
                     m_style.thumb);
  // The thumb's colour does not fade; it changes at the halfway point.
  painter.setBrush(resolve(m_palette, on >= 0.5 ? colours.thumbOn : colours.thumbOff));
  painter.drawEllipse(thumb);

  if (!text().isEmpty()) {
    painter.setPen(resolve(m_palette, colours.label));
    // The box runs past the widget's right edge, which does no harm to left-aligned text.
    painter.drawText(QRect(m_style.trackWidth + m_style.gap, 0, width(), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
  }
}

}  // namespace keystrel::shell::ui
