#pragma once

#include <array>
#include <cstddef>

#include <QColor>

#include "games/game_colours.h"
#include "shell/ui/colour.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {

// A colour of a game's table (an enum with `Count` and a `paletteColour(Key, theme)` beside
// it) in the theme in use, converted once per theme on first use.
template <typename Key>
QColor gameColour(const shell::ui::Palette& palette, Key key) {
  constexpr auto kCount = static_cast<std::size_t>(Key::Count);
  using Table = std::array<QColor, kCount>;
  static const std::array<Table, 2> kConverted = [] {
    std::array<Table, 2> converted;
    for (const shell::ResolvedTheme theme :
         {shell::ResolvedTheme::Light, shell::ResolvedTheme::Dark})
      for (std::size_t i = 0; i < kCount; ++i)
        converted[static_cast<std::size_t>(theme)][i] =
            shell::ui::toQColor(paletteColour(static_cast<Key>(i), theme));
    return converted;
  }();
  return kConverted[static_cast<std::size_t>(palette.theme())][static_cast<std::size_t>(key)];
}

}  // namespace keystrel::games::ui
