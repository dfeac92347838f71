#pragma once

#include <optional>

#include "shell/screens.h"

namespace keystrel::shell {

// The learner's last toggle of the sidebar, held for the screen it was made on.
struct SidebarOverride {
  ScreenId screen;
  bool open;

  bool operator==(const SidebarOverride&) const = default;
};

// The override on its own screen, otherwise open on ordinary screens unless the learner
// closed it there: focus screens always start closed.
bool sidebarOpen(const ScreenDefinition& screen, bool storedCollapsed,
                 const std::optional<SidebarOverride>& override);

struct SidebarToggle {
  SidebarOverride override;
  // The preference to store, only when toggled on an ordinary screen.
  std::optional<bool> storeCollapsed;
};

SidebarToggle toggleSidebar(const ScreenDefinition& screen, bool openNow);

}  // namespace keystrel::shell
