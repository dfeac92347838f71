#pragma once

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {

// A few labels shown side by side and read as one phrase, its accessible name ("0 wpm"):
// screen readers hear the phrase once, not each label again after it.
class AccessiblePhrase : public QWidget, public AccessibleControl {
  Q_OBJECT

 public:
  explicit AccessiblePhrase(QWidget* parent = nullptr);

  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
  bool readsAsOne() const override { return true; }
};

}  // namespace keystrel::shell::ui
