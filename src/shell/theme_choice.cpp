/*
 * Turns the stored word into a theme choice and back, with System as the result for a word that is
 * missing or unknown.
 */
#include "shell/theme_choice.h"

namespace keystrel::shell {

ThemeChoice parseThemeChoice(const std::optional<QString>& stored) {
  // An empty optional compares unequal to both words, so it falls through to System.
  if (stored == QLatin1String("light")) return ThemeChoice::Light;
  if (stored == QLatin1String("dark")) return ThemeChoice::Dark;
  return ThemeChoice::System;
}

QString themeWord(ThemeChoice choice) {
  switch (choice) {
    case ThemeChoice::Light:
      return QStringLiteral("light");
    case ThemeChoice::Dark:
      return QStringLiteral("dark");
    case ThemeChoice::System:
      break;
  }
  return QStringLiteral("system");
}

}  // namespace keystrel::shell
