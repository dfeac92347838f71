#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::games::ui {

// The Rocket Typing screen: the game under its title, inside the screens' error guard.
class RocketTypingScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit RocketTypingScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
};

}  // namespace keystrel::games::ui
