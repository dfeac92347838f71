#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/theme_choice.h"
#include "shell/ui/controls/menu.h"

namespace keystrel::shell::ui {

class Button;
class Motion;
class Palette;
class ThemeController;

// The "Change theme" button of the top bar and its menu of Light, Dark and System.
class ThemeMenu : public QObject {
  Q_OBJECT

 public:
  ThemeMenu(ThemeController& theme, const Palette& palette, Motion& motion, QWidget* buttonParent);
  ~ThemeMenu() override;

  Button* button() const { return m_button; }
  // None until first opened.
  Menu* menu() const { return m_menu; }
  bool isOpen() const;
  void open();
  void close();

 private:
  void build();
  void refresh();

  ThemeController& m_theme;
  const Palette& m_palette;
  Motion& m_motion;
  Button* m_button;
  QPointer<Menu> m_menu;
};

}  // namespace keystrel::shell::ui
