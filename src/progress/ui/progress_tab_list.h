#pragma once

#include <QList>
#include <QWidget>

#include "progress/progress_contents.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radio_navigation.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::progress::ui {

class ProgressTabButton;

// "Progress sections": the tabs in a row on a muted strip. The arrows, Home and End move
// between them, choosing as they go; only the chosen tab is a Tab stop.
class ProgressTabList : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit ProgressTabList(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  ProgressTab chosen() const { return progressTabs().at(m_chosen).tab; }
  void choose(ProgressTab tab);
  const QList<ProgressTabButton*>& buttons() const { return m_buttons; }

  QAccessible::Role accessibleRole() const override { return QAccessible::PageTabList; }

 Q_SIGNALS:
  void chosenChanged(keystrel::progress::ProgressTab tab);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void chooseAt(int index);
  void move(shell::ui::RadioMove move);

  const shell::ui::Palette& m_palette;
  QList<ProgressTabButton*> m_buttons;
  int m_chosen = 0;
};

}  // namespace keystrel::progress::ui
