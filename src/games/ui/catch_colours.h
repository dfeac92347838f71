#pragma once

#include <QColor>

#include "games/catch_palette.h"
#include "games/ui/game_palette.h"

namespace keystrel::games::ui {

// The garden's colours in the theme in use.
class CatchColours {
 public:
  explicit CatchColours(const shell::ui::Palette& palette) : m_palette(palette) {}
  QColor operator[](CatchColour colour) const { return gameColour(m_palette, colour); }
  QColor operator[](GameColour colour) const { return gameColour(m_palette, colour); }

 private:
  const shell::ui::Palette& m_palette;
};

}  // namespace keystrel::games::ui
