#pragma once

#include <optional>

#include <QFont>

#include "shell/palette_roles.h"

class QLabel;

namespace keystrel::shell::ui {

class Palette;

// A text style changes only what it names; the rest of the label's font is kept.
struct TextStyle {
  std::optional<double> pixelSize;
  std::optional<QFont::Weight> weight;
  std::optional<ColourRole> colour;
};

inline constexpr TextStyle kHintText{12.0, std::nullopt, ColourRole::MutedForeground};
inline constexpr TextStyle kSmallText{14.0, std::nullopt, std::nullopt};
inline constexpr TextStyle kMutedText{std::nullopt, std::nullopt, ColourRole::MutedForeground};
inline constexpr TextStyle kStrongText{std::nullopt, QFont::Medium, ColourRole::Foreground};
// Titles of dialogs and side sheets.
inline constexpr TextStyle kHeadingText{18.0, QFont::DemiBold, ColourRole::Foreground};

// Sets the label's font and colour from the style and keeps the colour in step with the
// theme.
void applyTextStyle(QLabel* label, const Palette& palette, const TextStyle& style);

}  // namespace keystrel::shell::ui
