#pragma once

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {
class Motion;
class Palette;
class Tween;
}  // namespace keystrel::shell::ui

namespace keystrel::input::ui {

// A thin bar that fills from the left, read out as a progress bar from 0 to 100.
class ProgressRule : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  ProgressRule(const shell::ui::Palette& palette, shell::ui::Motion& motion, const QString& name,
               QWidget* parent = nullptr);

  void setRatio(double ratio);
  double ratio() const { return m_ratio; }
  int percent() const { return qRound(m_ratio * 100); }

  QAccessible::Role accessibleRole() const override { return QAccessible::ProgressBar; }
  std::optional<shell::ui::AccessibleValue> accessibleValue() const override {
    return shell::ui::AccessibleValue{0, 100, percent()};
  }
  QSize sizeHint() const override { return {200, 4}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Each frame of the glide draws again only the strip its rounded end crosses.
  void repaintMovedEnd();

  const shell::ui::Palette& m_palette;
  double m_ratio = 0;
  shell::ui::Tween* m_fill;  // the drawn width glides behind the ratio
  double m_shownFill = 0;    // the fill's value when its end was last asked to be drawn
};

}  // namespace keystrel::input::ui
