#pragma once

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/text_field.h"

namespace keystrel::shell::ui {

struct NumberBounds {
  double minimum = 0;
  double maximum = 100;
  double step = 0;  // 0: any step
};

// A text field for a number: it takes only digits and one full stop, Up and Down step it
// within its bounds, and screen readers hear a spin box with its range and value. What it
// holds is still text, for its owner to read by its own rules.
class NumberField : public TextField, public AccessibleControl {
  Q_OBJECT

 public:
  NumberField(const Palette& palette, const QString& accessibleName, const NumberBounds& bounds,
              QWidget* parent = nullptr, const TextFieldStyle& style = kTextField);

  void setBounds(const NumberBounds& bounds);
  const NumberBounds& bounds() const { return m_bounds; }
  // The number the text reads as, if it reads as one.
  std::optional<double> number() const;

  QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
  std::optional<AccessibleValue> accessibleValue() const override;
  void setAccessibleValue(double value) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void stepBy(int steps);
  // Replaces the text as if typed, so the owner hears of it as of any edit.
  void enter(double value);

  NumberBounds m_bounds;
};

}  // namespace keystrel::shell::ui
