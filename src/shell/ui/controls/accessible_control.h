#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace keystrel::shell::ui {

// What a control tells screen readers beyond its accessible name: its role and the states
// that Qt cannot see for itself. Controls inherit this; one accessibility factory serves
// them all.
class AccessibleControl {
 public:
  virtual ~AccessibleControl() = default;

  virtual QAccessible::Role accessibleRole() const = 0;
  virtual void addAccessibleStates(QAccessible::State& state) const { (void)state; }

 protected:
  // Call from the control's constructor.
  static void installAccessibility();
  // Tells screen readers that some of the control's states changed.
  static void notifyStateChange(QWidget* control, const QAccessible::State& changed);
};

// Names a widget for screen readers, telling them only when the name really changes: Qt
// reports every naming as a change, and a figure renamed on each keystroke would chatter.
void renameForScreenReaders(QWidget* widget, const QString& name);

}  // namespace keystrel::shell::ui
