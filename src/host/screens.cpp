#include "host/screens.h"

#include "keyboard/ui/finger_guide_screen.h"
#include "typing/ui/history_screen.h"
#include "typing/ui/typing_test_screen.h"

namespace keystrel::host {

shell::ui::ScreenRegistry coreScreens() {
  using shell::ScreenId;
  using shell::ui::AppContext;
  shell::ui::ScreenRegistry screens;
  screens.add(ScreenId::Test, [](const shell::ScreenPlace&, AppContext& context) -> QWidget* {
    return new typing::ui::TypingTestScreen(context);
  });
  screens.add(ScreenId::FingerGuide,
              [](const shell::ScreenPlace&, AppContext& context) -> QWidget* {
                return new keyboard::ui::FingerGuideScreen(context);
              });
  screens.add(ScreenId::History, [](const shell::ScreenPlace&, AppContext& context) -> QWidget* {
    return new typing::ui::HistoryScreen(context);
  });
  return screens;
}

}  // namespace keystrel::host
