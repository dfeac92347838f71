#pragma once

#include <array>

#include <QColor>

#include "games/rocket_space_palette.h"

namespace keystrel::games::ui {

// Rocket Typing's space colours converted for one theme.
class SpacePalette {
 public:
  explicit SpacePalette(shell::ResolvedTheme theme);
  QColor operator[](SpaceColour colour) const {
    return m_colours[static_cast<std::size_t>(colour)];
  }

 private:
  std::array<QColor, kSpaceColourCount> m_colours;
};

// Converted once per theme and kept.
const SpacePalette& spacePalette(shell::ResolvedTheme theme);

}  // namespace keystrel::games::ui
