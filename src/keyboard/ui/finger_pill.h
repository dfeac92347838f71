#pragma once

#include <QAbstractButton>

#include "keyboard/finger.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::keyboard::ui {

// A rounded button with a dot in a finger's colour and the finger's name; shown pressed
// while its finger is the one selected.
class FingerPill : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  FingerPill(const shell::ui::Palette& palette, Finger finger, const QString& text,
             QWidget* parent = nullptr);
  Finger finger() const { return m_finger; }
  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;

 private:
  const shell::ui::Palette& m_palette;
  Finger m_finger;
};

}  // namespace keystrel::keyboard::ui
