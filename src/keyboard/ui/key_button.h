#pragma once

#include <QAbstractButton>

#include "keyboard/key_definition.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

// A character key of a clickable keyboard, as screen readers and the Tab key reach it. The
// keyboard paints the key; the button only carries its focus ring.
class KeyButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  KeyButton(const shell::ui::Palette& palette, const KeyDefinition& key, QWidget* parent);
  const KeyDefinition& key() const { return m_key; }
  // Where the key sits, and its corner radius, in the keyboard's coordinates.
  void place(const QRectF& rect, double radius);
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  KeyDefinition m_key;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::keyboard::ui
