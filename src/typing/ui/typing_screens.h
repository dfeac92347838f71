#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::typing::ui {

// The typing test and its history.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::typing::ui
