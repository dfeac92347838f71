/*
 * Ties the Test and History screen ids to the widget classes that the registry is to use for them.
 */
#include "typing/ui/typing_screens.h"

#include "shell/ui/screen_registry.h"
#include "typing/ui/history_screen.h"
#include "typing/ui/typing_test_screen.h"

namespace keystrel::typing::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<TypingTestScreen>(shell::ScreenId::Test);
  screens.add<HistoryScreen>(shell::ScreenId::History);
}

}  // namespace keystrel::typing::ui
