#pragma once

#include "shell/ui/screen_registry.h"

namespace keystrel::host {

// Every screen the program can show, each feature adding its own; the screens still to be
// built show their label and description.
shell::ui::ScreenRegistry allScreens();

}  // namespace keystrel::host
