#pragma once

#include <array>

#include <QColor>

#include "games/catch_palette.h"
#include "shell/resolved_theme.h"

namespace keystrel::games::ui {

// The garden's colours converted for one theme, once per theme for the whole program.
class CatchColours {
 public:
  static const CatchColours& of(shell::ResolvedTheme theme);
  QColor operator[](CatchColour colour) const {
    return m_colours[static_cast<std::size_t>(colour)];
  }

 private:
  explicit CatchColours(shell::ResolvedTheme theme);
  std::array<QColor, kCatchColourCount> m_colours;
};

}  // namespace keystrel::games::ui
