#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radio_navigation.h"

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// One part of the course in the curriculum's list of tabs: its title and its lessons.
class CurriculumTab : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  CurriculumTab(const shell::ui::Palette& palette, const QString& title, const QString& lessons,
                QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
  void addAccessibleStates(QAccessible::State& state) const override;
  bool readsAsOne() const override { return true; }

 Q_SIGNALS:
  // An arrow, Home or End was pressed on the tab.
  void moveAsked(keystrel::shell::ui::RadioMove move);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::course::ui
