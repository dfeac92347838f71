#include "shell/ui/screen_registry.h"

#include "shell/ui/placeholder_screen.h"

namespace keystrel::shell::ui {

QWidget* ScreenRegistry::build(const ScreenPlace& place, AppContext& context) const {
  const auto it = m_builders.constFind(place.screen);
  if (it != m_builders.cend()) return (*it)(place, context);
  return new PlaceholderScreen(screenById(place.screen), context);
}

}  // namespace keystrel::shell::ui
