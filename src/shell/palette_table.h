#pragma once

#include <array>
#include <cstddef>

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::shell {

// One row of a colour table: the enum value it stands for and its colour in each theme.
// Every table of the palette (theme roles, fingers, typing marks, a game's colours) is an
// array of these in the order of its enum, checked with `inKeyOrder` at compile time.
template <typename Key>
struct PaletteRow {
  Key key;
  Oklch light;
  Oklch dark;
};

template <typename Key, std::size_t N>
constexpr bool inKeyOrder(const std::array<PaletteRow<Key>, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(table[i].key) != i) return false;
  }
  return true;
}

template <typename Key, std::size_t N>
constexpr Oklch colourIn(const std::array<PaletteRow<Key>, N>& table, Key key,
                         ResolvedTheme theme) {
  const PaletteRow<Key>& row = table[static_cast<std::size_t>(key)];
  return theme == ResolvedTheme::Dark ? row.dark : row.light;
}

}  // namespace keystrel::shell
