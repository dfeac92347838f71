#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::keyboard::ui {

// The finger guide.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::keyboard::ui
