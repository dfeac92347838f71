#include "shell/sidebar_rule.h"

namespace keystrel::shell {

bool sidebarOpen(const ScreenDefinition& screen, bool storedCollapsed,
                 const std::optional<SidebarOverride>& override) {
  if (override && override->screen == screen.id) return override->open;
  return !screen.focus && !storedCollapsed;
}

SidebarToggle toggleSidebar(const ScreenDefinition& screen, bool openNow) {
  SidebarToggle toggle{{screen.id, !openNow}, std::nullopt};
  // Closing stores true, opening stores false: the state before the press.
  if (!screen.focus) toggle.storeCollapsed = openNow;
  return toggle;
}

}  // namespace keystrel::shell
