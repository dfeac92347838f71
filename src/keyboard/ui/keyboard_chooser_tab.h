#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::keyboard::ui {

// The tab on the window's right edge that names the chosen keyboard ("US", "DE") and opens
// the sheet to change it.
class KeyboardChooserTab : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT
 public:
  static constexpr int kWidth = 34;  // 2.125 rem, the room the content keeps free

  explicit KeyboardChooserTab(shell::ui::AppContext& context, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void refresh();

  shell::ui::AppContext& m_context;
  shell::ui::CachedLineIcon m_icon;
};

}  // namespace keystrel::keyboard::ui
