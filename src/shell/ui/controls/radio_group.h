#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_navigation.h"

class QLayout;

namespace keystrel::shell::ui {

class Palette;
class RadioButton;

struct RadioOption {
  QString value;
  QString label;
  bool enabled = true;
  QString accessibleName = {};  // what screen readers hear, when not the label
};

// A single choice among labelled options. The arrow keys move and choose at once, wrapping
// and passing over disabled options; Home and End go to the first and last enabled option;
// only the chosen option is reached by Tab, so the group is one stop. Options in a row wrap
// onto more rows when the row is too narrow for them.
class RadioGroup : public QWidget, public AccessibleControl {
  Q_OBJECT

 public:
  RadioGroup(const Palette& palette, const QString& accessibleName,
             const QVector<RadioOption>& options = {}, Qt::Orientation orientation = Qt::Vertical,
             QWidget* parent = nullptr, const RadioButtonStyle& style = kRadioButton);

  void setOptions(const QVector<RadioOption>& options);
  const QVector<RadioOption>& options() const { return m_options; }
  void setOptionEnabled(const QString& value, bool enabled);
  void setOptionAccessibleName(const QString& value, const QString& name);
  // Empty while nothing is chosen.
  QString value() const;
  void setValue(const QString& value);
  // The option's button, or null; for placing focus or reading its state.
  RadioButton* button(const QString& value) const;

  QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

 Q_SIGNALS:
  // The chosen value changed, by the learner or by setValue.
  void valueChanged(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void choose(int index);
  void updateTabStop();
  std::vector<bool> enabledOptions() const;
  int indexOf(const QWidget* widget) const;

  const Palette& m_palette;
  RadioButtonStyle m_style;
  Qt::Orientation m_orientation;
  QLayout* m_layout;
  QVector<RadioOption> m_options;
  QVector<RadioButton*> m_buttons;
  int m_chosen = -1;
};

}  // namespace keystrel::shell::ui
