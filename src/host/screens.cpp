#include "host/screens.h"

#include "typing/ui/warm_up_screen.h"

namespace keystrel::host {

shell::ui::ScreenRegistry coreScreens() {
  using shell::ScreenId;
  using shell::ui::AppContext;
  shell::ui::ScreenRegistry screens;
  screens.add(ScreenId::Test, [](const shell::ScreenPlace&, AppContext& context) -> QWidget* {
    return new typing::ui::WarmUpScreen(context);
  });
  return screens;
}

}  // namespace keystrel::host
