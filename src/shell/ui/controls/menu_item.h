#pragma once

#include <QAbstractButton>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {

class Palette;

// One choice of a menu: an icon, a label, and a short note beside the chosen one. The items
// of a menu are single-choice: screen readers hear each one checked or not.
class MenuItem : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  static constexpr int kHeight = 32;

  MenuItem(const Palette& palette, const QString& label, const QString& icon,
           QWidget* parent = nullptr);

  // Shown at the right end while the item is the chosen one, such as "On".
  void setChosenNote(const QString& note);

  QSize sizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::MenuItem; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void nextCheckState() override {}
  void checkStateSet() override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void describeChoice();

  const Palette& m_palette;
  QString m_icon;
  QString m_chosenNote;
  CachedLineIcon m_iconCache;
};

}  // namespace keystrel::shell::ui
