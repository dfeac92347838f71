#include "shell/ui/controls/accessible_control.h"

#include <QWidget>

#include "shell/ui/controls/accessible_grid.h"
#include "shell/ui/controls/control_accessible.h"

namespace keystrel::shell::ui {
namespace {

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  auto* control = dynamic_cast<AccessibleControl*>(object);
  if (!widget || !control) return nullptr;
  if (const AccessibleGrid* grid = control->accessibleGrid())
    return new TableAccessible(widget, *control, *grid);
  return new ControlAccessible(widget, *control);
}

}  // namespace

void AccessibleControl::installAccessibility() {
  // Qt forgets its factories when the application ends and ignores a second install of the
  // same one, so installing on every construction holds across application lifetimes.
  QAccessible::installFactory(controlFactory);
}

void renameForScreenReaders(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void AccessibleControl::notifyStateChange(QWidget* control, const QAccessible::State& changed) {
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

void AccessibleControl::notifyValueChange(QWidget* control, double value) {
  QAccessibleValueChangeEvent event(control, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace keystrel::shell::ui
