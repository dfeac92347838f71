/*
 * Ties three screen ids to the widgets that show them.
 */
#include "practice/ui/practice_screens.h"

#include "practice/ui/drill_screen.h"
#include "practice/ui/practice_screen.h"
#include "practice/ui/weak_keys_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::practice::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<PracticeScreen>(shell::ScreenId::Practice);
  // A drill needs the practice id from the place being opened, so it gets a factory function; the
  // other two screens are registered by type alone.
  screens.add(shell::ScreenId::Drill,
              [](const shell::ScreenPlace& place, shell::ui::AppContext& context) -> QWidget* {
                return new DrillScreen(context, place.practiceId);
              });
  screens.add<WeakKeysScreen>(shell::ScreenId::WeakKeys);
}

}  // namespace keystrel::practice::ui
