/*
 * Answers accessibility queries for a control by starting from Qt's standard widget answers and
 * adding what the control and its widget type know. Buttons gain actions and a pressed state, line
 * edits gain text interfaces through a helper object, and controls with a value gain the value
 * interface. The control is asked afresh on each query, so its answers can change over time, but
 * it must outlive this object.
 */
#include "shell/ui/controls/control_accessible.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/line_edit_text.h"

namespace keystrel::shell::ui {

ControlAccessible::ControlAccessible(QWidget* widget, AccessibleControl& control)
    : QAccessibleWidget(widget, control.accessibleRole()), m_control(control) {
  // Decided once: only a line edit gets the helper, and its presence later decides whether the
  // text interfaces are offered.
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    m_lineEditText = std::make_unique<LineEditText>(*edit);
}

// Defined here, where LineEditText is a complete type, as deleting the helper requires.
ControlAccessible::~ControlAccessible() = default;

QAccessible::State ControlAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
    if (button->isDown()) state.pressed = true;
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget())) {
    state.editable = !edit->isReadOnly();
    state.readOnly = edit->isReadOnly();
    state.selectableText = true;
  }
  // Comes last so that the control sees the states gathered so far and can add to them or replace
  // them; Button relies on this for its pressed state.
  m_control.addAccessibleStates(state);
  return state;
}

QString ControlAccessible::text(QAccessible::Text kind) const {
  QString text = QAccessibleWidget::text(kind);
  // An explicit accessible name wins; the widget's own text only fills in when there is none.
  if (kind == QAccessible::Name && text.isEmpty()) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
      text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget()))
      text = label->text();
  }
  if (kind == QAccessible::Value && m_lineEditText) text = m_lineEditText->wholeText();
  // Qt takes the tooltip as the description; one that only repeats the name is read twice.
  if (kind == QAccessible::Description &&
      text.trimmed().compare(this->text(QAccessible::Name).trimmed(), Qt::CaseInsensitive) == 0)
    text.clear();
  return text;
}

// The four child queries test readsAsOne() alike and have to agree: a count of 0 beside a child
// that could still be reached would contradict itself.
int ControlAccessible::childCount() const {
  return m_control.readsAsOne() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* ControlAccessible::child(int index) const {
  return m_control.readsAsOne() ? nullptr : QAccessibleWidget::child(index);
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return m_control.readsAsOne() ? -1 : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* ControlAccessible::childAt(int x, int y) const {
  return m_control.readsAsOne() ? nullptr : QAccessibleWidget::childAt(x, y);
}

QStringList ControlAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget());
      button && button->isEnabled()) {
    // Goes first, ahead of the actions the base class offers. A disabled button offers neither.
    names.prepend(button->isCheckable() ? toggleAction() : pressAction());
  }
  return names;
}

void ControlAccessible::doAction(const QString& name) {
  auto* button = qobject_cast<QAbstractButton*>(widget());
  // Accepts both names for either kind of button, since click() toggles a checkable one by itself.
  if (button && button->isEnabled() && (name == pressAction() || name == toggleAction())) {
    button->click();
    return;
  }
  QAccessibleWidget::doAction(name);
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Offered only while the control has a value, so other controls do not appear to have a range.
  if (type == QAccessible::ValueInterface && m_control.accessibleValue())
    return static_cast<QAccessibleValueInterface*>(this);
  // These pointers belong to the helper, so they are valid only as long as this object.
  if (m_lineEditText && type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(m_lineEditText.get());
  if (m_lineEditText && type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(m_lineEditText.get());
  return QAccessibleWidget::interface_cast(type);
}

QVariant ControlAccessible::currentValue() const {
  const auto value = m_control.accessibleValue();
  // Two things can be absent: the value as a whole, or just its current number while the range is
  // known. Both give an empty variant.
  return value && value->current ? QVariant(*value->current) : QVariant();
}

void ControlAccessible::setCurrentValue(const QVariant& value) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  // Input that is not a number is ignored: "40" passes on 40.0, while "abc" leaves the control as
  // it was.
  if (ok) m_control.setAccessibleValue(number);
}

QVariant ControlAccessible::maximumValue() const {
  const auto value = m_control.accessibleValue();
  return value ? QVariant(value->maximum) : QVariant();
}

QVariant ControlAccessible::minimumValue() const {
  const auto value = m_control.accessibleValue();
  return value ? QVariant(value->minimum) : QVariant();
}

QVariant ControlAccessible::minimumStepSize() const {
  const auto value = m_control.accessibleValue();
  return value ? QVariant(value->step) : QVariant();
}

}  // namespace keystrel::shell::ui
