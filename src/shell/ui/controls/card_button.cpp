/*
 * Paints a whole-surface button as a card and clicks it on Enter as well as through the base
 * class's own handling. The background role is chosen at each paint from the pointer's position,
 * so hover and theme changes need only a repaint.
 */
#include "shell/ui/controls/card_button.h"

#include <QPainter>

#include "shell/ui/card.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/pointer_hover.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::shell::ui {

CardButton::CardButton(const Palette& palette, double radius, QWidget* parent)
    : QAbstractButton(parent)
    , m_palette(palette)
    , m_radius(radius)
    , m_ring(new FocusRing(palette, this)) {
  installAccessibility();
  // Makes Qt repaint the button when the pointer enters or leaves, which the hover colour depends
  // on.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // The ring gets the card's radius so that both follow the same corners.
  m_ring->setRadius(radius);
  repaintOnThemeChange(this, palette);
}

void CardButton::keyPressEvent(QKeyEvent* event) {
  if (!clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void CardButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintCard(painter, rect(), m_palette, m_radius,
            isPointerOver(*this) ? ColourRole::Accent : ColourRole::Card);
}

}  // namespace keystrel::shell::ui
