/*
 * Ties the Play, RocketTyping and CatchLetter ids to their screen classes in the registry; another
 * game screen needs its own line here.
 */
#include "games/ui/game_screens.h"

#include "games/ui/catch_letter_screen.h"
#include "games/ui/play_screen.h"
#include "games/ui/rocket_typing_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::games::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<PlayScreen>(shell::ScreenId::Play);
  screens.add<RocketTypingScreen>(shell::ScreenId::RocketTyping);
  screens.add<CatchLetterScreen>(shell::ScreenId::CatchLetter);
}

}  // namespace keystrel::games::ui
