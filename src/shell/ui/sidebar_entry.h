#pragma once

#include <QAbstractButton>

#include "shell/screens.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {

class Palette;

// One screen in the sidebar: its icon, and its label while the sidebar is open (its tooltip
// while closed). The entry of the current screen's top-level screen is marked current.
class SidebarEntry : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  static constexpr int kHeight = 32;

  SidebarEntry(const ScreenDefinition& screen, const Palette& palette, QWidget* parent = nullptr);

  ScreenId screen() const { return m_screen; }
  bool isCurrent() const { return m_current; }
  void setCurrent(bool current);

  QAccessible::Role accessibleRole() const override { return QAccessible::PushButton; }
  // The current page reads as the selected entry.
  void addAccessibleStates(QAccessible::State& state) const override {
    state.selectable = true;
    state.selected = m_current;
  }
  void setLabelShown(bool shown);

  QSize sizeHint() const override { return {32, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ScreenId m_screen;
  QString m_label;
  QString m_icon;
  const Palette& m_palette;
  bool m_labelShown = true;
  bool m_current = false;
  CachedLineIcon m_iconCache;
};

}  // namespace keystrel::shell::ui
