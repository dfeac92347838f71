#pragma once

#include "shell/colour_maths.h"
#include "shell/resolved_theme.h"

namespace keystrel::typing {

// The colours of typed characters; the caret takes the palette's primary colour.
struct MarkColours {
  shell::Oklch pending;
  shell::Oklch correct;
  shell::Oklch incorrect;
  shell::Oklch incorrectTint;
};

inline MarkColours markColours(shell::ResolvedTheme theme) {
  using shell::oklch;
  if (theme == shell::ResolvedTheme::Dark) {
    return {oklch(64.1, 0.014, 254), oklch(92.5, 0.007, 250), oklch(73.1, 0.165, 24),
            oklch(70.8, 0.175, 24, 0.18)};
  }
  return {oklch(52.4, 0.012, 252), oklch(28.5, 0.016, 258), oklch(50.2, 0.204, 26),
          oklch(55.6, 0.208, 26, 0.13)};
}

}  // namespace keystrel::typing
