#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"

namespace keystrel::host {

// The one window of the program, a frame named Keystrel to screen readers.
class MainWindow : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  static constexpr QSize kInitialSize{1120, 640};
  static constexpr QSize kMinimumSize{900, 600};

  explicit MainWindow(QWidget* parent = nullptr);

  // Replaces what fills the window; none leaves only the background.
  void setContent(QWidget* content);
  QWidget* content() const { return m_content; }
  // Restores the window from minimized, shows it and gives it the keyboard focus; each
  // step is tried whatever became of the one before.
  void bringToFront();

  QAccessible::Role accessibleRole() const override { return QAccessible::Window; }

 Q_SIGNALS:
  // The first frame with the content in it, once the records are loaded.
  void contentPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> m_content;
  bool m_hasContent = false;
  bool m_contentPainted = false;
};

}  // namespace keystrel::host
