#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

// A card pressed as a whole, by a click or Enter: drawn as a card that takes the accent on
// hover, with a focus ring. What it holds is laid out in it; its accessible name says it all.
class CardButton : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  CardButton(const Palette& palette, double radius, QWidget* parent = nullptr);

  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  bool readsAsOne() const override { return true; }

 protected:
  const Palette& themePalette() const { return m_palette; }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const Palette& m_palette;
  double m_radius;
  FocusRing* m_ring;
};

}  // namespace keystrel::shell::ui
