/*
 * Collects the screens of the course, games, keyboard and typing features into one new registry,
 * handed to the caller by value.
 */
#include "host/screens.h"

#include "course/ui/course_screens.h"
#include "games/ui/game_screens.h"
#include "keyboard/ui/keyboard_screens.h"
#include "typing/ui/typing_screens.h"

namespace keystrel::host {

shell::ui::ScreenRegistry allScreens() {
  shell::ui::ScreenRegistry screens;
  course::ui::registerScreens(screens);
  games::ui::registerScreens(screens);
  keyboard::ui::registerScreens(screens);
  typing::ui::registerScreens(screens);
  return screens;
}

}  // namespace keystrel::host
