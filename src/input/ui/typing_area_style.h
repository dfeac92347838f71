#pragma once

#include <QColor>

#include "shell/ui/controls/role_colour.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::input::ui {

// Sizes and colours of the typing area, in one place for both themes.
struct TypingAreaStyle {
  QColor pending;
  QColor correct;
  QColor incorrect;
  QColor incorrectTint;
  QColor caret;
  QColor caretDim;  // the caret's hidden part of a blink
  QColor promptText;
  QColor promptBackground;
  QColor promptBorder;

  static constexpr qreal kFontPx = 22.0;         // 1.375 rem
  static constexpr qreal kCompactFontPx = 20.0;  // 1.25 rem, for compact windows
  static constexpr qreal kLineHeightEm = 1.95;
  static constexpr qreal kCaretHeightEm = 1.05;
  static constexpr qreal kCaretWidthPx = 2.0;
  static constexpr qreal kUnderlineThicknessPx = 2.0;
  static constexpr qreal kUnderlineOffsetPx = 4.0;
  static constexpr int kCaretCycleMs = 1100;
  static constexpr int kCaretShownMs = 605;  // 55 % of the cycle
  static constexpr shell::ui::RoleColour kCaret =
      shell::ui::RoleColour::of(shell::ColourRole::Primary);
  static constexpr shell::ui::RoleColour kCaretDim =
      shell::ui::RoleColour::of(shell::ColourRole::Primary, 0.1);
  static constexpr qreal kDimmedOpacity = 0.55;
  static constexpr qreal kDimmedBlurPx = 3.0;
  static constexpr int kDimFadeMs = 200;
  static constexpr int kScrollGlideMs = 250;
};

TypingAreaStyle typingAreaStyle(const shell::ui::Palette& palette);

}  // namespace keystrel::input::ui
