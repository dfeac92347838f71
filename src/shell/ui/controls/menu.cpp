/*
 * Fills an overlay's panel with a column of items, places it under the anchor and steers the
 * keyboard while it is open. Arrow keys that an item ignores travel up to keyPressEvent, which
 * moves the focus in the order the items were added. Tab instead closes the menu and is replayed
 * on the widget that then has the focus.
 */
#include "shell/ui/controls/menu.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "shell/ui/controls/menu_item.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kGap = kSpace1;  // between the opener and the menu
constexpr int kPadding = kSpace1;
constexpr int kWindowMargin = kSpace2;

constexpr OverlayPanelStyle kMenuPanel{kRadiusLarge,
                                       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge,
                                       ColourRole::Card, ColourRole::Border};

}  // namespace

Menu::Menu(const Palette& palette, Motion& motion, QWidget* host, QWidget* anchor,
           const QString& title)
    : Overlay(palette, motion, host, new OverlayPanel(palette, kMenuPanel, QAccessible::PopupMenu),
              0.0, kEaseOut, OverlayKind::Clear)
    , m_anchor(anchor) {
  setClosesOnOutsideClick(true);
  panel()->setAccessibleName(title);
  auto* column = new QVBoxLayout(panel());
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(0);
}

MenuItem* Menu::addItem(const QString& label, const QString& icon) {
  auto* item = new MenuItem(themePalette(), label, icon, panel());
  panel()->layout()->addWidget(item);
  m_items.append(item);
  return item;
}

void Menu::openAt(MenuItem* item) {
  setInitialFocus(item);
  open();
}

// The progress is not used, so the panel keeps one place and size while the overlay animates.
QRect Menu::panelGeometry(const QRect& area, double) const {
  const QSize size = panel()->sizeHint();
  // Without an anchor, or once it is destroyed, the menu hangs from the area's top right corner.
  QPoint anchorBottomRight = area.topRight();
  if (m_anchor) {
    anchorBottomRight = m_anchor->mapTo(host(), QPoint(m_anchor->width(), m_anchor->height()));
  }
  const int right = std::min(anchorBottomRight.x(), area.right() - kWindowMargin);
  // An anchor edge at x 300 and a panel 168 wide give a left of 132 if the margins allow it. The
  // left margin is applied last, so a panel too wide for the area overruns on the right.
  const int left = std::max(area.left() + kWindowMargin, right - size.width());
  // Near the bottom the menu slides up, over its opener if need be; one taller than the area
  // starts at the area's top, as the line below ensures.
  const int top = std::min(anchorBottomRight.y() + kGap, area.bottom() - size.height());
  return {left, std::max(area.top(), top), size.width(), size.height()};
}

bool Menu::focusNextPrevChild(bool next) {
  if (!isOpen()) return Overlay::focusNextPrevChild(next);
  // Focus leaving the menu closes it; the opener has the focus back and Tab goes on from it.
  dismiss();
  // Read only after dismiss(), because the key must go to where closing left the focus; with no
  // focused widget nothing is sent.
  if (QWidget* focused = QApplication::focusWidget()) {
    QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                  next ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(focused, &tab);
  }
  // Tells Qt the focus change is dealt with, so it does not move the focus a second time.
  return true;
}

void Menu::moveFocus(int step) {
  const auto focused = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [](const MenuItem* item) { return item->hasFocus(); });
  const int count = static_cast<int>(m_items.size());
  if (count == 0) return;
  const int index = focused == m_items.cend() ? -1 : static_cast<int>(focused - m_items.cbegin());
  // Adding the count keeps the remainder from going negative: with 4 items, Up from item 0 gives
  // (0 - 1 + 4) % 4 = 3, and Down from item 3 gives 4 % 4 = 0.
  m_items.at((index + step + count) % count)->setFocus(Qt::TabFocusReason);
}

void Menu::keyPressEvent(QKeyEvent* event) {
  if (isOpen() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
      event->modifiers() == Qt::NoModifier) {
    moveFocus(event->key() == Qt::Key_Down ? 1 : -1);
    event->accept();
    return;
  }
  Overlay::keyPressEvent(event);
}

}  // namespace keystrel::shell::ui
