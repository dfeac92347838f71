/*
 * Gathers the colours of the typing area for one resolved theme, four from the typing marks and
 * four from palette roles.
 */
#include "typing/ui/typing_area_style.h"

#include "shell/ui/colour.h"
#include "typing/mark_colours.h"

namespace keystrel::typing::ui {

TypingAreaStyle typingAreaStyle(shell::ResolvedTheme theme) {
  using shell::ColourRole;
  using shell::ui::paletteQColor;
  using shell::ui::toQColor;
  const MarkColours marks = markColours(theme);
  // Filled by position, so the order must match the fields of TypingAreaStyle.
  return {toQColor(marks.pending),
          toQColor(marks.correct),
          toQColor(marks.incorrect),
          toQColor(marks.incorrectTint),
          paletteQColor(ColourRole::Primary, theme),
          paletteQColor(ColourRole::Foreground, theme),
          paletteQColor(ColourRole::Card, theme),
          paletteQColor(ColourRole::Border, theme)};
}

}  // namespace keystrel::typing::ui
