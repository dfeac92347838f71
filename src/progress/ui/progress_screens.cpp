/*
 * Tells the screen registry how to build the progress screen.
 */
#include "progress/ui/progress_screens.h"

#include "shell/ui/screen_registry.h"

namespace keystrel::progress::ui {

void registerScreens(shell::ui::ScreenRegistry& screens,
                     const ProgressScreen::FooterFactory& footer) {
  // The lambda keeps its own copy of the factory, since it can run after the caller's `footer` is
  // gone.
  screens.add(shell::ScreenId::Progress,
              [footer](const shell::ScreenPlace&, shell::ui::AppContext& context) -> QWidget* {
                return new ProgressScreen(context, footer);
              });
}

}  // namespace keystrel::progress::ui
