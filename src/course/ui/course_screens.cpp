#include "course/ui/course_screens.h"

#include "course/ui/learn_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::course::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<LearnScreen>(shell::ScreenId::Learn);
}

}  // namespace keystrel::course::ui
