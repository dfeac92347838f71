/*
 * Adds the finger guide to the shell's screen registry under its screen id.
 */
#include "keyboard/ui/keyboard_screens.h"

#include "keyboard/ui/finger_guide_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::keyboard::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<FingerGuideScreen>(shell::ScreenId::FingerGuide);
}

}  // namespace keystrel::keyboard::ui
