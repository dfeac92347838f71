#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::home::ui {

// Home and Help.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::home::ui
