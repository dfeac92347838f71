#pragma once

#include <QObject>

#include "shell/resolved_theme.h"
#include "shell/theme_choice.h"
#include "shell/theme_record_value.h"

namespace keystrel::shell {
class SystemAppearance;
}

namespace keystrel::shell::ui {

class Motion;
class Palette;

// The learner's theme choice and what it resolves to. Following the system, the palette
// switches as soon as the computer's setting does; the reduced-motion setting is passed on
// to the animation driver.
class ThemeController : public QObject {
  Q_OBJECT

 public:
  ThemeController(records::RecordAccess& records, SystemAppearance& system, Palette& palette,
                  Motion& motion, QObject* parent = nullptr);

  ThemeChoice currentTheme() const;
  ResolvedTheme resolvedTheme() const;
  // Forces light or dark, or follows the system live.
  void applyTheme(ThemeChoice choice);
  void setTheme(ThemeChoice choice);
  // Forgets the choice altogether: the key is removed and the system is followed.
  void resetTheme();

 Q_SIGNALS:
  // Once for every change of the choice or of what it resolves to.
  void themeChanged();

 private:
  void followSystem();

  ThemeRecordValue m_stored;
  SystemAppearance& m_system;
  Palette& m_palette;
  Motion& m_motion;
  ThemeChoice m_applied = ThemeChoice::System;
};

}  // namespace keystrel::shell::ui
