#pragma once

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::course::ui {

// A bar filled as far as the lessons done, read as the progress bar "Lessons completed" from
// none to every lesson.
class LessonsBar : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit LessonsBar(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setLessons(int completed, int total);

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::ProgressBar; }
  std::optional<shell::ui::AccessibleValue> accessibleValue() const override {
    return shell::ui::AccessibleValue{0, static_cast<double>(m_total),
                                      static_cast<double>(m_completed), 1};
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  int m_completed = 0;
  int m_total = 1;
};

}  // namespace keystrel::course::ui
