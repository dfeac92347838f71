#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "shell/screens.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
class FocusRing;
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::home::ui {

// A card that opens a screen: its icon, its label in bold, its description under it, and an
// arrow that moves a little to the right while the pointer is over the card.
class ScreenLinkCard : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  static constexpr double kArrowTravelPx = 2.0;

  ScreenLinkCard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                 const shell::ScreenDefinition& screen, QWidget* parent = nullptr);

  shell::ScreenId screen() const { return m_screen; }
  // How far the arrow has moved, 0 at rest.
  double arrowShift() const;

  QAccessible::Role accessibleRole() const override { return QAccessible::Link; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ScreenId m_screen;
  QPointer<shell::ui::FocusRing> m_ring;
  shell::ui::Tween* m_arrow;
  QWidget* m_arrowSpace;
  shell::ui::CachedLineIcon m_arrowIcon;
};

}  // namespace keystrel::home::ui
