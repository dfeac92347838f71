#pragma once

#include <QAbstractButton>

#include "course/learning_path.h"
#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// A step of the learning path that opens its lesson as a whole: its number, title and
// summary, and at its end the stars and what pressing it does. Read as one name.
class PathStepButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  PathStepButton(const shell::ui::Palette& palette, const PathStep& step,
                 QWidget* parent = nullptr);

  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  bool readsAsOne() const override { return true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::course::ui
