#pragma once

#include "shell/ui/screen_registry.h"

namespace keystrel::host {

// The screens built so far; the others show their label and description.
shell::ui::ScreenRegistry coreScreens();

}  // namespace keystrel::host
