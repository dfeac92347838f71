#include "keyboard/ui/key_cap_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/palette.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr int kRingRoom = 3;  // around the cap, for the focus outline

}  // namespace

KeyCapButton::KeyCapButton(const shell::ui::Palette& palette, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_palette(palette), m_cap(new KeyCap(palette, text, this)) {
  installAccessibility();
  setText(text);
  setCursor(Qt::PointingHandCursor);
  m_cap->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_cap->move(kRingRoom, kRingRoom);
}

QSize KeyCapButton::sizeHint() const {
  return m_cap->sizeHint() + QSize(2 * kRingRoom, 2 * kRingRoom);
}

void KeyCapButton::resizeEvent(QResizeEvent*) {
  m_cap->setGeometry(rect().adjusted(kRingRoom, kRingRoom, -kRingRoom, -kRingRoom));
}

void KeyCapButton::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyCapButton::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(m_palette.color(shell::kRingRole), 2));
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), shell::ui::kRadiusMedium,
                          shell::ui::kRadiusMedium);
}

}  // namespace keystrel::keyboard::ui
