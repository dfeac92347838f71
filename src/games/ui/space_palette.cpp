#include "games/ui/space_palette.h"

#include "shell/ui/colour.h"

namespace keystrel::games::ui {

SpacePalette::SpacePalette(shell::ResolvedTheme theme) {
  for (std::size_t i = 0; i < kSpaceColourCount; ++i)
    m_colours[i] = shell::ui::toQColor(spaceColour(static_cast<SpaceColour>(i), theme));
}

const SpacePalette& spacePalette(shell::ResolvedTheme theme) {
  static const SpacePalette light(shell::ResolvedTheme::Light);
  static const SpacePalette dark(shell::ResolvedTheme::Dark);
  return theme == shell::ResolvedTheme::Dark ? dark : light;
}

}  // namespace keystrel::games::ui
