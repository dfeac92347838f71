#include "keyboard/ui/key_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {

KeyButton::KeyButton(const shell::ui::Palette& palette, const KeyDefinition& key, QWidget* parent)
    : QAbstractButton(parent), m_key(key), m_ring(new shell::ui::FocusRing(palette, this)) {
  installAccessibility();
  // A click must not steal the focus from where the learner types.
  setFocusPolicy(Qt::TabFocus);
}

void KeyButton::place(const QRectF& rect, double radius) {
  const QRect cell = rect.toAlignedRect();
  setGeometry(cell);
  m_ring->setShape(rect.translated(-cell.topLeft()), radius);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyButton::paintEvent(QPaintEvent*) {
  // The keyboard draws the key under the button.
}

}  // namespace keystrel::keyboard::ui
