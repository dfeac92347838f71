#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/radio_navigation.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// One tab of the progress sections: a line icon and its name, filled while chosen.
class ProgressTabButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  ProgressTabButton(const shell::ui::Palette& palette, const QString& text, const QString& icon,
                    QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
  void addAccessibleStates(QAccessible::State& state) const override;

 Q_SIGNALS:
  // An arrow, Home or End was pressed on the tab.
  void moveAsked(keystrel::shell::ui::RadioMove move);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;

 private:
  const shell::ui::Palette& m_palette;
  QString m_iconName;
  shell::ui::CachedLineIcon m_icon;
  shell::ui::FocusRing* m_ring;
};

}  // namespace keystrel::progress::ui
