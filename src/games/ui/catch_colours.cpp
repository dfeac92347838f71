/*
 * Converts the whole garden palette to QColor once for each theme, on first use, and then hands
 * out one of the two shared tables; a theme other than Dark gets the light one.
 */
#include "games/ui/catch_colours.h"

#include "shell/ui/colour.h"

namespace keystrel::games::ui {

CatchColours::CatchColours(shell::ResolvedTheme theme) {
  for (std::size_t i = 0; i < kCatchColourCount; ++i)
    m_colours[i] = shell::ui::toQColor(paletteColour(static_cast<CatchColour>(i), theme));
}

const CatchColours& CatchColours::of(shell::ResolvedTheme theme) {
  static const CatchColours light(shell::ResolvedTheme::Light);
  static const CatchColours dark(shell::ResolvedTheme::Dark);
  return theme == shell::ResolvedTheme::Dark ? dark : light;
}

}  // namespace keystrel::games::ui
