/*
 * Runs the builder registered for the place's screen, or returns null when there is none.
 */
#include "shell/ui/screen_registry.h"

namespace keystrel::shell::ui {

QWidget* ScreenRegistry::build(const ScreenPlace& place, AppContext& context) const {
  const auto it = m_builders.constFind(place.screen);
  return it != m_builders.cend() ? (*it)(place, context) : nullptr;
}

}  // namespace keystrel::shell::ui
