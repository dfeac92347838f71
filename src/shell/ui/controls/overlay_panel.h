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

// The surface that holds a dialog's or side sheet's contents; screen readers see a modal
// dialog named after its title.
class OverlayPanel : public QWidget, public AccessibleControl {
  Q_OBJECT

 public:
  OverlayPanel(const Palette& palette, const OverlayPanelStyle& style, QWidget* parent = nullptr);

  const OverlayPanelStyle& style() const { return m_style; }

  QAccessible::Role accessibleRole() const override { return QAccessible::Dialog; }
  void addAccessibleStates(QAccessible::State& state) const override { state.modal = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Palette& m_palette;
  OverlayPanelStyle m_style;
};

}  // namespace keystrel::shell::ui
