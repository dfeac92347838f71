/*
 * Turns the theme choice into light or dark for the palette and passes the reduced-motion setting
 * to the animations. m_applied holds the choice in force, apart from the stored one. setTheme()
 * and resetTheme() update the store, then apply, then signal, so listeners read the new state.
 */
#include "shell/ui/theme_controller.h"

#include "shell/system_appearance.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

ThemeController::ThemeController(records::RecordAccess& records, SystemAppearance& system,
                                 Palette& palette, Motion& motion, QObject* parent)
    : QObject(parent), m_stored(records), m_system(system), m_palette(palette), m_motion(motion) {
  connect(&m_system, &SystemAppearance::changed, this, &ThemeController::followSystem);
  m_motion.setReducedMotion(m_system.prefersReducedMotion());
  applyTheme(currentTheme());
}

// Reads the stored choice, while resolvedTheme() works from m_applied; applyTheme() on its own
// changes just the latter.
ThemeChoice ThemeController::currentTheme() const {
  return m_stored.choice();
}

ResolvedTheme ThemeController::resolvedTheme() const {
  switch (m_applied) {
    case ThemeChoice::Light:
      return ResolvedTheme::Light;
    case ThemeChoice::Dark:
      return ResolvedTheme::Dark;
    case ThemeChoice::System:
      break;
  }
  return m_system.prefersDark() ? ResolvedTheme::Dark : ResolvedTheme::Light;
}

void ThemeController::applyTheme(ThemeChoice choice) {
  // Set first, because resolvedTheme() reads it.
  m_applied = choice;
  m_palette.setTheme(resolvedTheme());
}

void ThemeController::setTheme(ThemeChoice choice) {
  // A storage that cannot be written still lets the choice hold for this run.
  m_stored.setChoice(choice);
  applyTheme(choice);
  Q_EMIT themeChanged();
}

void ThemeController::resetTheme() {
  m_stored.reset();
  applyTheme(ThemeChoice::System);
  Q_EMIT themeChanged();
}

void ThemeController::followSystem() {
  // Before the early return, so reduced motion is followed under a forced theme too.
  m_motion.setReducedMotion(m_system.prefersReducedMotion());
  if (m_applied != ThemeChoice::System) return;
  const ResolvedTheme before = m_palette.theme();
  applyTheme(ThemeChoice::System);
  // The system may report a change that leaves light or dark as it was, such as reduced motion;
  // listeners are not told then.
  if (m_palette.theme() != before) Q_EMIT themeChanged();
}

}  // namespace keystrel::shell::ui
