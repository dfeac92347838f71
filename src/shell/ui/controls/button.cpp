/*
 * Implements a push button whose colours and measurements come from two style structs. Setters
 * that affect the look go through refresh(), which rebuilds the font and icon and asks for a new
 * layout and paint. Painting runs in two steps: paintSurface draws the background and edge and
 * returns the pressed offset, then paintEvent places the icon and text with it. Checked and
 * expanded states are also reported to assistive technology.
 */
#include "shell/ui/controls/button.h"

#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

Button::Button(const Palette& palette, const QString& text, const ButtonLook& look,
               const ButtonMetrics& metrics, QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_look(look)
    , m_metrics(metrics)
    , m_ring(new FocusRing(palette, this, kFocusHalo)) {
  installAccessibility();
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The edge takes the ring's colour while the ring is active, so the button must repaint along
  // with it.
  connect(m_ring, &FocusRing::activeChanged, this, qOverload<>(&QWidget::update));
  // A plain repaint would not do: the icon pixmap is drawn in the theme's text colour and has to
  // be made again.
  repaintOnThemeChange(this, palette, [this] { refresh(); });
  setText(text);
  refresh();
}

void Button::setText(const QString& text) {
  QAbstractButton::setText(text);
  setAccessibleName(text);
  // The tooltip shows the text only where the button itself does not.
  setToolTip(m_metrics.showsText ? QString() : text);
  updateGeometry();
  update();
}

void Button::setLook(const ButtonLook& look) {
  m_look = look;
  refresh();
}

void Button::setMetrics(const ButtonMetrics& metrics) {
  m_metrics = metrics;
  setToolTip(metrics.showsText ? QString() : text());
  refresh();
}

void Button::setIconName(const QString& name) {
  m_iconName = name;
  refresh();
}

void Button::setExpanded(bool expanded) {
  // Before the first call m_expanded is empty and equals neither value, so even setExpanded(false)
  // gets through and starts the reporting.
  if (m_expanded == expanded) return;
  m_expanded = expanded;
  // These flags name the states that changed, not their new values. Expanded and collapsed are
  // opposites, so both change together.
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  notifyStateChange(this, changed);
}

bool Button::hasKeyboardFocus() const {
  return m_ring && m_ring->isActive();
}

const ButtonColours& Button::colours() const {
  return m_look.in(m_palette.theme());
}

void Button::refresh() {
  setFont(fontFor(m_metrics.text));
  m_icon = m_iconName.isEmpty() ? QPixmap()
                                : lineIcon(m_iconName, resolve(m_palette, colours().text),
                                           m_metrics.iconPx, devicePixelRatioF());
  if (m_ring) m_ring->setRadius(m_metrics.radius);
  updateGeometry();
  update();
}

QSize Button::sizeHint() const {
  // A fixed width ignores the contents. Otherwise, with the standard metrics, an icon and text 50
  // wide give 16 + 8 + 50 = 74, plus 2 * 10 of padding: 94 by 32.
  if (m_metrics.width > 0) return {m_metrics.width, m_metrics.height};
  int contents = 0;
  if (!m_iconName.isEmpty()) contents += m_metrics.iconPx;
  if (m_metrics.showsText && !text().isEmpty()) {
    if (contents > 0) contents += m_metrics.gap;
    contents += QFontMetrics(font()).horizontalAdvance(text());
  }
  return {contents + 2 * m_metrics.paddingX, m_metrics.height};
}

void Button::addAccessibleStates(QAccessible::State& state) const {
  if (isCheckable()) {
    state.checkable = true;
    state.checked = isChecked();
    // Keeps a pressed state already set for a button held down, and adds it for one that is
    // checked.
    state.pressed = state.pressed || isChecked();
  }
  if (m_expanded) {
    state.hasPopup = true;
    state.expandable = true;
    state.expanded = *m_expanded;
    state.collapsed = !*m_expanded;
  }
}

void Button::checkStateSet() {
  // Both states are announced because addAccessibleStates reports a checked button as pressed too.
  QAccessible::State changed;
  changed.checked = true;
  changed.pressed = true;
  notifyStateChange(this, changed);
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (!clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

int Button::paintSurface(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  // The opacity stays set on the painter, so the icon and text that paintEvent draws afterwards
  // fade as well.
  if (!isEnabled()) painter.setOpacity(kDisabledOpacity);

  const ButtonColours& colours = this->colours();
  const bool hovered = isEnabled() && isPointerOver(*this);
  // Pressing sinks the button by a pixel: its top edge and contents move down.
  const int sink = isDown() ? 1 : 0;
  // The half-pixel inset centres the 1 px edge on whole pixels. At a height of 32 the box runs
  // from 0.5 to 31.5; pressed, its top moves to 1.5 and its bottom stays.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5 + sink, -0.5, -0.5);

  QPainterPath shape;
  shape.addRoundedRect(box, m_metrics.radius, m_metrics.radius);
  const QColor fill = resolve(m_palette, hovered ? colours.hoverFill : colours.fill);
  if (fill.alpha() > 0) painter.fillPath(shape, fill);
  const bool ringed = hasKeyboardFocus();
  // Keyboard focus gives an edge even to looks that have none, such as ghost.
  const QColor edge = ringed ? m_palette.color(kRingRole) : resolve(m_palette, colours.edge);
  if (edge.alpha() > 0) {
    painter.setPen(QPen(edge, 1.0));
    painter.drawPath(shape);
  }
  return sink;
}

QColor Button::textColour() const {
  return resolve(m_palette, colours().text);
}

void Button::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int sink = paintSurface(painter);
  const QSize hint = sizeHint();
  // Centres the contents when the button is wider than its hint: at a width of 120 with a hint of
  // 94, the contents take 74 and start at 23.
  int x = (width() - (hint.width() - 2 * m_metrics.paddingX)) / 2;
  // With a fixed width the hint says nothing about the contents, so the icon alone is centred: (32
  // - 16) / 2 = 8 for an icon button.
  if (m_metrics.width > 0) x = (width() - (m_iconName.isEmpty() ? 0 : m_metrics.iconPx)) / 2;
  if (!m_icon.isNull()) {
    painter.drawPixmap(x, (height() - m_metrics.iconPx) / 2 + sink, m_icon);
    x += m_metrics.iconPx + m_metrics.gap;
  }
  if (m_metrics.showsText && !text().isEmpty()) {
    painter.setPen(textColour());
    painter.drawText(QRect(x, sink, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
  }
}

}  // namespace keystrel::shell::ui
