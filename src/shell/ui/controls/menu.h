#pragma once

#include <QList>
#include <QPointer>

#include "shell/ui/controls/overlay.h"

namespace keystrel::shell::ui {

class MenuItem;

// A list of choices dropped down under the control that opened it, right-aligned with it.
// Up and Down move through the items with wrapping; Escape, a press outside, and Tab close
// it, Tab then moving on from the opener as it would have.
class Menu : public Overlay {
  Q_OBJECT

 public:
  Menu(const Palette& palette, Motion& motion, QWidget* host, QWidget* anchor,
       const QString& title);

  MenuItem* addItem(const QString& label, const QString& icon = {});
  const QList<MenuItem*>& items() const { return m_items; }
  // Opens with the focus on `item` (the chosen one, say).
  void openAt(MenuItem* item);

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void moveFocus(int step);

  QPointer<QWidget> m_anchor;
  QList<MenuItem*> m_items;
};

}  // namespace keystrel::shell::ui
