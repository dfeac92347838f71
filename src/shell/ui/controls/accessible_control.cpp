#include "shell/ui/controls/accessible_control.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace keystrel::shell::ui {
namespace {

class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* widget, const AccessibleControl& control)
      : QAccessibleWidget(widget, control.accessibleRole()), m_control(control) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
      if (button->isDown()) state.pressed = true;
    }
    m_control.addAccessibleStates(state);
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
        text = button->text();
    }
    return text;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget());
        button && button->isEnabled()) {
      names.prepend(button->isCheckable() ? toggleAction() : pressAction());
    }
    return names;
  }

  void doAction(const QString& name) override {
    auto* button = qobject_cast<QAbstractButton*>(widget());
    if (button && button->isEnabled() && (name == pressAction() || name == toggleAction())) {
      button->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  const AccessibleControl& m_control;
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const auto* control = dynamic_cast<const AccessibleControl*>(object);
  if (!widget || !control) return nullptr;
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

}  // namespace keystrel::shell::ui
