#pragma once

#include <optional>

#include <QAccessible>

class QString;
class QWidget;

namespace keystrel::shell::ui {

class AccessibleGrid;

// The range and position of a progress bar, meter or number field.
struct AccessibleValue {
  double minimum = 0;
  double maximum = 100;
  std::optional<double> current;  // none while a field holds no number
  double step = 0;                // 0: any step
};

// What a control tells screen readers beyond its accessible name: its role and the states
// that Qt cannot see for itself. Controls inherit this; one accessibility factory serves
// them all. A description that only repeats the name is never given.
class AccessibleControl {
 public:
  virtual ~AccessibleControl() = default;

  virtual QAccessible::Role accessibleRole() const = 0;
  virtual void addAccessibleStates(QAccessible::State& state) const { (void)state; }
  // Progress bars, meters and number fields give their range and current value.
  virtual std::optional<AccessibleValue> accessibleValue() const { return std::nullopt; }
  // A screen reader sets the value of a control whose value can be edited.
  virtual void setAccessibleValue(double value) { (void)value; }
  // True when the name says everything its parts show, so the parts are not read again.
  virtual bool readsAsOne() const { return false; }
  // Tables give their rows, columns and column headers.
  virtual const AccessibleGrid* accessibleGrid() const { return nullptr; }

 protected:
  // Call from the control's constructor.
  static void installAccessibility();
  // Tells screen readers that some of the control's states changed.
  static void notifyStateChange(QWidget* control, const QAccessible::State& changed);
  // Tells screen readers that the control's value moved.
  static void notifyValueChange(QWidget* control, double value);
};

// Names a widget for screen readers, telling them only when the name really changes: Qt
// reports every naming as a change, and a figure renamed on each keystroke would chatter.
void renameForScreenReaders(QWidget* widget, const QString& name);

}  // namespace keystrel::shell::ui
