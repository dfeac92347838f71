#include "games/ui/game_screens.h"

#include "games/ui/catch_letter_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::games::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<CatchLetterScreen>(shell::ScreenId::CatchLetter);
}

}  // namespace keystrel::games::ui
