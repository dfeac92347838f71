#include "practice/ui/practice_screens.h"

#include "practice/ui/practice_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::practice::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<PracticeScreen>(shell::ScreenId::Practice);
}

}  // namespace keystrel::practice::ui
