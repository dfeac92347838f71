#include "keyboard/ui/key_cap_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/button_keys.h"
#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/radii.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr int kRingRoom = 3;  // around the cap, so a list of caps leaves room for the ring

}  // namespace

KeyCapButton::KeyCapButton(const shell::ui::Palette& palette, const QString& text, QWidget* parent)
    : QAbstractButton(parent)
    , m_cap(new KeyCap(palette, text, this))
    , m_ring(new shell::ui::FocusRing(palette, this)) {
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
  m_ring->setShape(QRectF(m_cap->geometry()), shell::ui::kRadiusSmall);
}

void KeyCapButton::keyPressEvent(QKeyEvent* event) {
  if (!shell::ui::clickOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

void KeyCapButton::paintEvent(QPaintEvent*) {
  // The cap draws itself; the ring draws the focus.
}

}  // namespace keystrel::keyboard::ui
