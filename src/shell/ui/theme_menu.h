#pragma once

#include <QList>
#include <QWidget>

#include "shell/theme_choice.h"

namespace keystrel::shell::ui {

class Button;
class Palette;
class ThemeController;
class ThemeMenuItem;

// The "Change theme" button of the top bar and its menu of Light, Dark and System.
class ThemeMenu : public QObject {
  Q_OBJECT

 public:
  ThemeMenu(ThemeController& theme, const Palette& palette, QWidget* buttonParent);
  ~ThemeMenu() override;

  Button* button() const { return m_button; }
  QWidget* menu() const { return m_menu; }
  bool isOpen() const;
  void open();
  void close(bool focusButton = true);
  const QList<ThemeMenuItem*>& items() const { return m_items; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void choose(ThemeChoice choice);
  void moveFocus(int step);
  void refresh();
  void place();

  ThemeController& m_theme;
  const Palette& m_palette;
  Button* m_button;
  QWidget* m_menu = nullptr;
  QList<ThemeMenuItem*> m_items;
};

}  // namespace keystrel::shell::ui
