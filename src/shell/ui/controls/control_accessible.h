#pragma once

#include <memory>

#include <QAccessibleWidget>

namespace keystrel::shell::ui {

class AccessibleControl;
class LineEditText;

// What screen readers see of a control: its role and states, its value when it has one, the
// text of a line edit, and no description that repeats the name.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ControlAccessible(QWidget* widget, AccessibleControl& control);
  ~ControlAccessible() override;

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 protected:
  AccessibleControl& control() const { return m_control; }

 private:
  AccessibleControl& m_control;
  std::unique_ptr<LineEditText> m_lineEditText;
};

}  // namespace keystrel::shell::ui
