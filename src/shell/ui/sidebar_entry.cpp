/*
 * Draws one navigation row and reports its selected state to assistive tools. The setters store
 * the current and label flags and ask for a repaint; paintEvent() combines them with the pointer's
 * position. Colours are looked up while painting, so a theme switch needs no more than the repaint
 * hooked up in the constructor.
 */
#include "shell/ui/sidebar_entry.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/tooltips.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kIconPx = 16;
constexpr TextStyle kLabelText{14.0, std::nullopt, ColourRole::Foreground};
constexpr TextStyle kCurrentLabelText{14.0, QFont::Medium, ColourRole::AccentForeground};
constexpr int kIconInset = 8;
constexpr int kLabelGap = 10;

}  // namespace

SidebarEntry::SidebarEntry(const ScreenDefinition& screen, const Palette& palette, QWidget* parent)
    : QAbstractButton(parent)
    , m_screen(screen.id)
    , m_label(screen.label)
    , m_icon(screen.icon)
    , m_palette(palette) {
  installAccessibility();
  setText(m_label);
  setAccessibleName(m_label);
  // Makes Qt repaint when the pointer enters or leaves, which the hover fill depends on.
  setAttribute(Qt::WA_Hover);
  setToolTipSide(this, Qt::RightEdge);
  // Reached with Tab; a mouse click does not take the keyboard focus.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(kHeight);
  repaintOnThemeChange(this, palette);
  auto* ring = new FocusRing(palette, this);
  ring->setRadius(kRadiusMedium);
}

void SidebarEntry::setCurrent(bool current) {
  // Sidebar::setCurrent() calls this on each entry, so moving from one entry to another notifies
  // just those two.
  if (current == m_current) return;
  m_current = current;
  QAccessible::State changed;
  // Marks which state changed, not its new value, so it is true on deselecting too. The value is
  // read from m_current, which is therefore updated first.
  changed.selected = true;
  notifyStateChange(this, changed);
  update();
}

void SidebarEntry::setLabelShown(bool shown) {
  m_labelShown = shown;
  setToolTip(shown ? QString() : m_label);
  update();
}

void SidebarEntry::keyPressEvent(QKeyEvent* event) {
  if (!clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void SidebarEntry::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect());
  if (isPointerOver(*this) || isCurrent()) {
    QPainterPath fill;
    fill.addRoundedRect(box, kRadiusMedium, kRadiusMedium);
    painter.fillPath(fill, m_palette.color(ColourRole::Accent));
  }
  const TextStyle& label = isCurrent() ? kCurrentLabelText : kLabelText;
  const QColor text = colourFor(m_palette, label);
  painter.drawPixmap(kIconInset, (height() - kIconPx) / 2,
                     m_iconCache.get(m_icon, text, kIconPx, devicePixelRatioF()));
  if (m_labelShown) {
    painter.setFont(fontFor(label));
    painter.setPen(text);
    // The label starts at 8 + 16 + 10 = 34 px and stops 8 px before the right edge: a 200 px row
    // leaves it 158 px, and longer text is elided.
    const QRect box = rect().adjusted(kIconInset + kIconPx + kLabelGap, 0, -kIconInset, 0);
    painter.drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_label, Qt::ElideRight, box.width()));
  }
}

}  // namespace keystrel::shell::ui
