#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "shell/cubic_bezier.h"

namespace keystrel::shell::ui {

class Motion;
class OverlayPanel;
class OverlayStack;
class Palette;
class Tween;

// How an overlay treats the window behind it.
enum class OverlayKind {
  Dimmed,   // dialogs and side sheets: the window is dimmed and inert, the focus stays inside
  Clear,    // menus: inert and holding the focus like a dialog, with nothing dimmed
  Passive,  // tooltips: drawn over the window, taking neither the pointer nor the focus
};

// A layer over the whole host (the main window's content) that holds one panel, such as a
// dialog, a side sheet, a menu or a tooltip. While a dialog, sheet or menu is open,
// everything behind is inert (and, for dialogs and sheets, dimmed): the mouse cannot reach
// it, its shortcuts do not fire, and the keyboard focus stays inside the overlay (Tab wraps
// round within it). Closing gives the focus back to where it was.
class Overlay : public QWidget {
  Q_OBJECT

 public:
  ~Overlay() override;

  bool isOpen() const { return m_open; }
  // The dialogs, sheets and menus open in `window` now (tooltips do not count).
  static int openCount(const QWidget& window);
  QWidget* host() const { return m_host; }
  OverlayPanel* panel() const { return m_panel; }

  void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }
  bool closesOnEscape() const { return m_closesOnEscape; }
  void setClosesOnOutsideClick(bool closes) { m_closesOnOutsideClick = closes; }
  bool closesOnOutsideClick() const { return m_closesOnOutsideClick; }
  // The widget that takes the focus on opening; by default the first one Tab reaches.
  void setInitialFocus(QWidget* widget) { m_initialFocus = widget; }

 public Q_SLOTS:
  void open();
  // Closes it; `dismissed` follows. Delete an overlay from there with deleteLater.
  void dismiss();

 Q_SIGNALS:
  void opened();
  void dismissed();

 protected:
  Overlay(const Palette& palette, Motion& motion, QWidget* host, OverlayPanel* panel,
          double transitionMs, CubicBezier easing, OverlayKind kind = OverlayKind::Dimmed);

  const Palette& themePalette() const { return m_palette; }

  // Where the panel sits in `area` (the overlay's rectangle) at a point of the opening
  // transition, 0 closed to 1 open.
  virtual QRect panelGeometry(const QRect& area, double progress) const = 0;
  // Lets a subclass fade or move more than the panel's place.
  virtual void progressChanged(double progress) { (void)progress; }
  // Whether closing may give the focus back to `widget`, the control that had it on opening.
  virtual bool returnsFocusTo(const QWidget& widget) const {
    (void)widget;
    return true;
  }
  void relayout();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void onFocusChanged(QWidget* old, QWidget* now);
  void onProgress(double progress);
  bool isInside(const QWidget* widget) const;
  bool isTopmost() const;
  QWidget* firstTabStop() const;
  void focusInside();
  void restoreFocus();

  bool isPassive() const { return m_kind == OverlayKind::Passive; }

  const Palette& m_palette;
  QWidget* m_host;
  OverlayKind m_kind;
  QPointer<OverlayStack> m_stack;
  OverlayPanel* m_panel;
  Tween* m_progress;
  QPointer<QWidget> m_returnFocus;
  QPointer<QWidget> m_lastFocusInside;
  QPointer<QWidget> m_initialFocus;
  QImage m_shadow;
  bool m_open = false;
  bool m_closesOnEscape = true;
  bool m_closesOnOutsideClick = false;
  bool m_refocusing = false;
};

}  // namespace keystrel::shell::ui
