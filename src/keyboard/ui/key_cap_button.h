#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class KeyCap;

// A key cap that can be pressed, as in a list of a finger's keys.
class KeyCapButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  KeyCapButton(const shell::ui::Palette& palette, const QString& text, QWidget* parent = nullptr);
  KeyCap* cap() const { return m_cap; }
  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  KeyCap* m_cap;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::keyboard::ui
