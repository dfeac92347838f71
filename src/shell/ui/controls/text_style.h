#pragma once

#include <optional>

#include <QColor>
#include <QFont>

#include "shell/palette_roles.h"
#include "shell/ui/fonts.h"

class QLabel;

namespace keystrel::shell::ui {

class Palette;

// A text style changes only what it names; the rest of the label's font is kept. A painted
// widget takes the base size, normal weight and the text colour for what it leaves out.
struct TextStyle {
  std::optional<double> pixelSize = std::nullopt;
  std::optional<QFont::Weight> weight = std::nullopt;
  std::optional<ColourRole> colour = std::nullopt;
  TextFamily family = TextFamily::Interface;  // figures and keys take the monospaced font
};

inline constexpr TextStyle kHintText{12.0, std::nullopt, ColourRole::MutedForeground};
inline constexpr TextStyle kSmallText{14.0, std::nullopt, std::nullopt};
inline constexpr TextStyle kMutedText{std::nullopt, std::nullopt, ColourRole::MutedForeground};
inline constexpr TextStyle kStrongText{std::nullopt, QFont::Medium, ColourRole::Foreground};
// Titles of dialogs, side sheets and panels.
inline constexpr TextStyle kHeadingText{18.0, QFont::DemiBold, ColourRole::Foreground};
// A screen's own title, and the line under it.
inline constexpr TextStyle kPageTitleText{30.0, QFont::DemiBold, ColourRole::Foreground};
inline constexpr TextStyle kPageLeadText{16.0, std::nullopt, ColourRole::MutedForeground};

// Sets the label's font and colour from the style and keeps the colour in step with the
// theme.
void applyTextStyle(QLabel* label, const Palette& palette, const TextStyle& style);

// The font and colour a painted widget draws the style's text in.
// The style laid over `font`: what the style leaves out stays as the font has it.
QFont styledFont(QFont font, const TextStyle& style);
QFont fontFor(const TextStyle& style);
QColor colourFor(const Palette& palette, const TextStyle& style);

}  // namespace keystrel::shell::ui
