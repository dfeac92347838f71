#pragma once

#include "progress/ui/progress_screen.h"

namespace keystrel::shell::ui {
class ScreenRegistry;
}

namespace keystrel::progress::ui {

// The progress screen, with `footer` (when given) making the widget at its foot.
void registerScreens(shell::ui::ScreenRegistry& screens,
                     const ProgressScreen::FooterFactory& footer = {});

}  // namespace keystrel::progress::ui
