#pragma once

#include <QAbstractButton>

#include "keyboard/key_definition.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// A character key of a clickable keyboard, as screen readers and the Tab key reach it. The
// keyboard paints the key; this only draws the focus outline.
class KeyButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  KeyButton(const shell::ui::Palette& palette, const KeyDefinition& key, QWidget* parent);
  const KeyDefinition& key() const { return m_key; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  KeyDefinition m_key;
};

}  // namespace keystrel::keyboard::ui
