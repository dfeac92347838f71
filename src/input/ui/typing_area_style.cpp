/*
 * Fills the colour fields of a TypingAreaStyle from one palette; the sizes and times are constants
 * of the struct and don't depend on it.
 */
#include "input/ui/typing_area_style.h"

#include "shell/ui/palette.h"

namespace keystrel::input::ui {

TypingAreaStyle typingAreaStyle(const shell::ui::Palette& palette) {
  using shell::ColourRole;
  using shell::MarkRole;
  // The values go in by position, so their order must match the struct's fields; two swapped
  // colours would still compile.
  return {palette.color(MarkRole::Pending),
          palette.color(MarkRole::Correct),
          palette.color(MarkRole::Incorrect),
          palette.color(MarkRole::IncorrectTint),
          shell::ui::resolve(palette, TypingAreaStyle::kCaret),
          shell::ui::resolve(palette, TypingAreaStyle::kCaretDim),
          palette.color(ColourRole::Foreground),
          palette.color(ColourRole::Card),
          palette.color(ColourRole::Border)};
}

}  // namespace keystrel::input::ui
