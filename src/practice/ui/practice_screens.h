#pragma once

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::practice::ui {

// The practice hub, a drill of one category, and the weak-key drill.
void registerScreens(shell::ui::ScreenRegistry& screens);

}  // namespace keystrel::practice::ui
