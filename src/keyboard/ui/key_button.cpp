#include "keyboard/ui/key_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {

KeyButton::KeyButton(const shell::ui::Palette& palette, const KeyDefinition& key, QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_key(key) {
  installAccessibility();
  // A click must not steal the focus from where the learner types.
  setFocusPolicy(Qt::TabFocus);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyButton::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(m_palette.color(shell::kRingRole), 2));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), shell::ui::kRadiusSmall,
                          shell::ui::kRadiusSmall);
}

}  // namespace keystrel::keyboard::ui
