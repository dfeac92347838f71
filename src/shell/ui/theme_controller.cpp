#include "shell/ui/theme_controller.h"

#include "records/record_storage.h"
#include "records/storage_keys.h"
#include "shell/system_appearance.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

ThemeController::ThemeController(records::RecordStorage& storage, SystemAppearance& system,
                                 Palette& palette, Motion& motion, QObject* parent)
    : QObject(parent), m_storage(storage), m_system(system), m_palette(palette), m_motion(motion) {
  connect(&m_system, &SystemAppearance::changed, this, &ThemeController::followSystem);
  m_motion.setReducedMotion(m_system.prefersReducedMotion());
  applyTheme(currentTheme());
}

ThemeChoice ThemeController::currentTheme() const {
  return parseThemeChoice(m_storage.readStored(records::StorageKeys::theme));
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
  m_applied = choice;
  const bool switched = m_palette.theme() != resolvedTheme();
  m_palette.setTheme(resolvedTheme());
  if (switched) Q_EMIT themeChanged();
}

void ThemeController::setTheme(ThemeChoice choice) {
  // A storage that cannot be written still lets the choice hold for this run.
  m_storage.writeStored(records::StorageKeys::theme, themeWord(choice));
  applyTheme(choice);
  tellListeners();
}

void ThemeController::resetTheme() {
  m_storage.removeStored(records::StorageKeys::theme);
  applyTheme(ThemeChoice::System);
  tellListeners();
}

std::function<void()> ThemeController::subscribeTheme(Listener listener) {
  const int id = m_nextListener++;
  m_listeners.append({id, std::move(listener)});
  return
      [this, id] { m_listeners.removeIf([id](const auto& entry) { return entry.first == id; }); };
}

void ThemeController::followSystem() {
  m_motion.setReducedMotion(m_system.prefersReducedMotion());
  if (m_applied != ThemeChoice::System) return;
  applyTheme(ThemeChoice::System);
  tellListeners();
}

void ThemeController::tellListeners() {
  const auto listeners = m_listeners;
  for (const auto& [id, listener] : listeners)
    listener();
  Q_EMIT themeChanged();
}

}  // namespace keystrel::shell::ui
