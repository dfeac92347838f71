/*
 * Ties the Home and Help screen ids to their classes in the registry it is given.
 */
#include "home/ui/home_screens.h"

#include "home/ui/help_screen.h"
#include "home/ui/home_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::home::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<HomeScreen>(shell::ScreenId::Home);
  screens.add<HelpScreen>(shell::ScreenId::Help);
}

}  // namespace keystrel::home::ui
