#include "host/screens.h"

#include "course/ui/course_screens.h"
#include "home/ui/home_screens.h"
#include "games/ui/game_screens.h"
#include "keyboard/ui/keyboard_screens.h"
#include "progress/ui/data_panel.h"
#include "progress/ui/progress_screens.h"
#include "practice/ui/practice_screens.h"
#include "typing/ui/typing_screens.h"

namespace keystrel::host {

shell::ui::ScreenRegistry allScreens() {
  shell::ui::ScreenRegistry screens;
  course::ui::registerScreens(screens);
  home::ui::registerScreens(screens);
  games::ui::registerScreens(screens);
  keyboard::ui::registerScreens(screens);
  // The data panel stands at the foot of the progress screen.
  progress::ui::registerScreens(screens, [](shell::ui::AppContext& context, QWidget* parent) {
    return new progress::ui::DataPanel(context, parent);
  });
  practice::ui::registerScreens(screens);
  typing::ui::registerScreens(screens);
  return screens;
}

}  // namespace keystrel::host
