#pragma once

#include <optional>

#include <QString>

namespace keystrel::shell {

enum class ThemeChoice { Light, Dark, System };

// The stored bare word: exactly "light", "dark" or "system"; anything else, or nothing,
// means following the system.
ThemeChoice parseThemeChoice(const std::optional<QString>& stored);
QString themeWord(ThemeChoice choice);

}  // namespace keystrel::shell
