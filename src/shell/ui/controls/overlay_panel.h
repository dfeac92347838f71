#pragma once

#include <QWidget>

#include "shell/palette_roles.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {

class Palette;

// The look of the floating surface of a dialog or side sheet.
struct OverlayPanelStyle {
  double radius = 0.0;
  Qt::Edges borders;  // 1 px border on these edges
  ColourRole fill = ColourRole::Background;
  ColourRole border = ColourRole::Border;
};

// The surface that holds an overlay's contents; screen readers see a modal dialog named
// after its title, or the menu or tooltip it carries.
class OverlayPanel : public QWidget, public AccessibleControl {
  Q_OBJECT

 public:
  OverlayPanel(const Palette& palette, const OverlayPanelStyle& style,
               QAccessible::Role role = QAccessible::Dialog, QWidget* parent = nullptr);

  const OverlayPanelStyle& style() const { return m_style; }

  QAccessible::Role accessibleRole() const override { return m_role; }
  void addAccessibleStates(QAccessible::State& state) const override {
    state.modal = m_role == QAccessible::Dialog || m_role == QAccessible::AlertMessage;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Palette& m_palette;
  OverlayPanelStyle m_style;
  QAccessible::Role m_role;
};

}  // namespace keystrel::shell::ui
