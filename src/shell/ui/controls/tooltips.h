#pragma once

#include <QPointer>

#include "shell/ui/controls/bubble.h"

class QLabel;

namespace keystrel::shell::ui {

// Which side of its control a tooltip stands on; below unless the control says otherwise.
void setToolTipSide(QWidget* control, Qt::Edge side);

// The bubble of one control's tooltip, drawn inside the window in the theme's colours.
class ToolTipBubble : public Bubble {
  Q_OBJECT

 public:
  ToolTipBubble(const Palette& palette, Motion& motion, QWidget* host);

  void showFor(QWidget* control);
  QWidget* control() const { return m_control; }
  QString text() const;

 private:
  QLabel* m_label;
  QPointer<QWidget> m_control;
};

// Shows the tooltips of every control of one window as our own bubbles rather than the
// system's, and hides them when the pointer leaves, presses or a key is typed.
class ToolTips : public QObject {
  Q_OBJECT

 public:
  ToolTips(const Palette& palette, Motion& motion, QWidget* window);
  ~ToolTips() override;

  // The bubble now shown, or none.
  ToolTipBubble* shown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void hide();

  const Palette& m_palette;
  Motion& m_motion;
  QPointer<QWidget> m_window;
  QPointer<ToolTipBubble> m_bubble;
};

}  // namespace keystrel::shell::ui
