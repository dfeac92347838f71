#pragma once

#include "shell/ui/screen_page.h"

namespace keystrel::games::ui {

class CatchGameView;

// The Catch the Letter screen: the page and, in its guarded part, the game.
class CatchLetterScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit CatchLetterScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);
  // Null when the game could not be made and the error view stands in its place.
  CatchGameView* game() const { return m_game; }

 private:
  CatchGameView* m_game = nullptr;
};

}  // namespace keystrel::games::ui
