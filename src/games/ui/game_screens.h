#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::games::ui {

// The games' screens.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::games::ui
