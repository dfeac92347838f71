#pragma once

#include <QPointer>
#include <QScrollArea>

#include "shell/ui/controls/spacing.h"

namespace keystrel::shell::ui {

class Palette;

// Where the current screen shows: its own vertical scroll, the page centred and at most
// 1152 px wide. The frame keeps the room for the keyboard tab beside it, so the scroll bar
// stays clear of the tab.
class ContentArea : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr int kMaxPageWidth = 1152;
  static constexpr int kKeyboardTabRoom = 34;
  static constexpr int kSidePadding = kSpace6;
  static constexpr int kPadding = 56;
  static constexpr int kCompactPadding = kSpace5;  // compact windows

  explicit ContentArea(const Palette& palette, QWidget* parent = nullptr);
  ~ContentArea() override;

  // Takes the screen, shows it, scrolls back to the top and gives it the keyboard focus:
  // screen readers follow the focus, and the next Tab starts from the new screen.
  void showScreen(QWidget* screen);
  // An empty page marked busy while a screen is being made; it holds the focus meanwhile.
  void showBusy();
  QWidget* currentScreen() const { return m_screen; }
  bool isBusy() const { return m_busy; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setPage(QWidget* content);
  static void focusScreen(QWidget* screen);
  void applyPadding();

  QWidget* m_page;
  QPointer<QWidget> m_screen;
  QPointer<QWidget> m_window;
  bool m_busy = false;
};

}  // namespace keystrel::shell::ui
