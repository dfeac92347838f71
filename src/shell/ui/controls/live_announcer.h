#pragma once

#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::shell::ui {

// Tells screen readers what just changed, without showing anything: the live status line
// of a screen.
class LiveAnnouncer : public QWidget, public AccessibleControl {
  Q_OBJECT
 public:
  explicit LiveAnnouncer(QWidget* parent = nullptr);
  void announce(const QString& text);
  QString lastAnnouncement() const { return m_text; }
  QAccessible::Role accessibleRole() const override { return QAccessible::StatusBar; }

 private:
  QString m_text;
};

}  // namespace keystrel::shell::ui
