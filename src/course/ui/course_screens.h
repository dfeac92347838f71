#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::course::ui {

// The learn screen.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::course::ui
